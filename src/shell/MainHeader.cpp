// The main menu's header (settings, title and coins).
#include "shell/MainHeader.h"

#include "shell/Dialogs/ShopDialog.h"

void MainHeader::OpenShop() {
  ShopDialog::Show();
}
