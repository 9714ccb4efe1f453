#pragma once
// Installs the makers of the installation view's pages that live in this layer (the panel
// details page of a panel node, the graphic maps, the remote keypad area, the loop devices'
// details and graph windows). Start-up calls it once before the first view opens.
void InstallMaintenancePages();
