#pragma once
// Installs the makers of the installation view's pages that live in this layer (the loop page
// of each physical-loop node, the zones and outputs pages of each panel). Start-up calls it once
// before the first view opens.
void InstallLoopZonePages();
