#pragma once
// Windows-1252 as a code page with the plain page's ASCII glyphs: the system code page of the
// byte strings some programming pages carry. The five codes the page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) read as '?'.
#include "common/text/code_page.h"

class Latin1 : public TCodePage
{
private:
    friend const Latin1& Latin1CodePage();
    Latin1();
    static Table Windows1252Table();
};

// The program's one Windows-1252 code page, built on first use and kept to the end of the program.
const Latin1& Latin1CodePage();
