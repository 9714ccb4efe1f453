#pragma once
// Installs the makers of the installation view's pages that live in this layer (the loop page
// of each physical-loop node). Start-up calls it once before the first view opens.
void InstallLoopZonePages();
