/*
 * Builds an art section body from .ANS bytes and records the rows where drawing that body differs
 * from drawing the picture.
 */
#include "tools/section_builder/art_section.h"

#include "tools/section_builder/ans_lines.h"
#include "tools/section_builder/engine_screens.h"
#include "tools/section_builder/item_rewriter.h"

namespace section_builder {

ArtSection BuildArtSection(const std::string& ansBytes) {
    const std::vector<std::string> lines = SplitAnsLines(ansBytes);
    SectionBody body = RewriteAsItems(lines, CursorAfterItems);
    ArtSection section;
    // Both drawings start from the same split lines: the picture is drawn directly and the body as
    // the viewer loads it. CursorAfterItems lets the rewriter find where each piece stopped.
    section.differingRows = DifferingRows(DrawAnsScreen(lines), DrawSectionScreen(body.fileLines));
    section.fileLines = std::move(body.fileLines);
    return section;
}

}  // namespace section_builder
