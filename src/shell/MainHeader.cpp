#include "shell/MainHeader.h"

#include "shell/Dialogs/ShopDialog.h"

void MainHeader::OpenShop() {
  ShopDialog::Show();
}
