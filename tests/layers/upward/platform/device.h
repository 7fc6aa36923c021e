// A device of the emulated PC that reaches up into a front-end: the layer check must name it.
#include "term/frame_writer.h"
