#pragma once
// One picture the command writes: what it shows and where it lies.
#include <QString>

struct PagePicture {
    QString family;     // the panel family's folder; empty for the main window
    QString whole;      // what a picture of a whole window or view shows; empty for a node's
    QString node;       // the tree node's captions from the top, " / " between; empty: no node
    int pageKind = -1;  // the node's page kind (the tree's page role); -1 for no node
    QString page;       // the class of the page shown; empty when the node shows none
    QString tabs;       // the tabs brought forward, " / " between; empty: the page as it opens
    QString file;       // relative to the pictures folder; empty when the node would not open
};
