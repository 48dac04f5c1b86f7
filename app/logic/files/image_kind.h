#pragma once
// The kinds of image the program writes; the command line takes the kind from its option
// (--png, --svg), a save dialog from the filter chosen.

namespace titrava {

enum class ImageKind { Png, Svg };

}  // namespace titrava
