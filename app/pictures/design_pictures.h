#pragma once
// Every position of the shared image lists that a window draws by number: which list, which
// position, what the picture means and who draws it, and where the picture comes from. The
// one place to look up or add a picture position; the shared GUI module fills the lists from
// it and a test checks that each entry yields a picture.
#include <span>

class TImageList;
class TguiShared;

struct SDesignPicture {
    TImageList TguiShared::*list;
    int position;
    const char* meaning;
    const char* usedBy;
    // A resource path: ":/Icons/..." drawn for this console, ":/ThemeIcons/..." taken from the
    // freely licensed icon theme at build time.
    const char* source;
};

std::span<const SDesignPicture> DesignPictures();
