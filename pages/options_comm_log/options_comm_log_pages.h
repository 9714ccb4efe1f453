#pragma once
// Installs the makers of the installation view's pages that live in this layer (the general
// options page, the clock page and the event-log page of a panel). Start-up calls it once
// before the first view opens.
void InstallOptionsCommLogPages();
