#pragma once
// Installs the makers of the utilities page's tool tabs that live in this layer (battery
// calculation, quotation, thumb drive, zone front sheet, wire database). Start-up calls it
// once before the first view opens.
void InstallToolPages();
