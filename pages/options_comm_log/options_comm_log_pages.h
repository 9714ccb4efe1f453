#pragma once
// Installs the makers of the installation view's pages that live in this layer (the general
// options, clock, communicator, events table and event-log pages of a panel). Start-up calls it
// once before the first view opens.
void InstallOptionsCommLogPages();
