// The ANSI art viewer: draws an art section straight from the open issue file until Enter.
#include "ansi/ansi_engine.h"
#include "issue/ansi_viewers.h"
#include "issue/viewer_steps.h"
#include "issue/section_file.h"

void ShowAnsiSection(const std::string& key) {
    const std::string saveFile = "ANSI.TMP";
    const std::string marker = "~@~" + key;
    BeginFullScreenAnsi(saveFile);
    // One item a line: a comma in the art starts a new line, and the engine's
    // state carries from item to item.
    for (;;) {
        AnsiStartLine();
        const std::string item = ReadSectionItem();
        if (item == marker) break;
        AnsiPrint(item);
    }
    EndFullScreenAnsi(saveFile);
    CloseSectionFile();
}
