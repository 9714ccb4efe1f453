#pragma once
// Gives a control the design's component name as its object name (tests find it by that name)
// and hands it back, so forms can name their controls where they create them.
#include <QLatin1StringView>

template <class Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QLatin1StringView(name));
    return widget;
}
