/*
 * Holds the tab factories in one function-local static, made on first use.
 */
#include "app/page_framework/utils_tab_page.h"

std::array<UtilsTabPageFactory, kUtilsTabCount>& UtilsTabPageFactories()
{
    static std::array<UtilsTabPageFactory, kUtilsTabCount> factories;
    return factories;
}
