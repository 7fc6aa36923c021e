// The two-section ANSI viewer: the loaded lines, then those of the next section.
#include "ansi/ansi_engine.h"
#include "issue/ansi_viewers.h"
#include "issue/next_section_key.h"
#include "issue/viewer_steps.h"
#include "issue/section_file.h"
#include "issue/section_text.h"
#include "platform/fatal_error.h"
#include "platform/keyboard.h"

namespace {

const char* const kSaveFile = "EXTA.TMP";

// Lines 1 to `count` of SectionText, one a row; a key pressed meanwhile is
// taken and dropped before each line.
void showLines(std::int16_t count) {
    for (int i = 1; i <= count; ++i) {
        pc::pollKey();
        AnsiStartLine();
        AnsiPrint(SectionTextEntry(i));
    }
}

bool kindWithoutHeader(const std::string& kind) {
    return kind == "@ANSI@" || kind == "@EXTANSI@" || kind == "@INTERVIEW@";
}

// When the next item opens section `nextMarker`, its lines replace the first
// entries of SectionText; entries above them keep what they held.
void loadFollowingSection(const std::string& nextMarker) {
    if (ReadSectionItem() != nextMarker) return;
    if (!kindWithoutHeader(ReadSectionItem())) {
        ReadSectionItem();
        ReadSectionItem();
    }
    ReadSectionBody(nextMarker);
}

}  // namespace

void ShowExtendedAnsi(std::int16_t& count, std::int16_t /*ignored*/, const std::string& key) {
    BeginFullScreenAnsi(kSaveFile);
    showLines(count);
    loadFollowingSection("~@~" + NextSectionKey(key));
    CloseSectionFile();
    if (count < INT16_MIN + 4) pc::raiseFatal("Overflow");
    count = std::int16_t(count - 4);
    showLines(count);
    EndFullScreenAnsi(kSaveFile);
}
