#pragma once
// Select graphic rendition: the attribute arithmetic of ESC[...m.

// Select graphic rendition: the store step, then AnsiApplyRenditions.
void AnsiSelectGraphicRendition();
// Select graphic rendition after its store step: the stored parameters
// (a reset when there are none) applied to Attr in order.
void AnsiApplyRenditions();
