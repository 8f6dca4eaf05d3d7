/*
 * Puts the live record's gold into the wallet's label: opening the page runs the base class's
 * opening and then RefreshPanel, which reads the record anew.
 */
#include "game/taxi/PhoneWalletPanel.h"

#include <string>

#include "game/taxi/RewardManager.h"
#include "engine/serial/ComponentRegistry.h"

void PhoneWalletPanel::Reflect(engine::TypeBuilder<PhoneWalletPanel>& t) {
  t.Field("GlodShowTxt", &PhoneWalletPanel::GlodShowTxt)
      .Field("SearchOrderPanel", &PhoneWalletPanel::SearchOrderPanel)
      .Field("WorkOrderPanel", &PhoneWalletPanel::WorkOrderPanel)
      .Field("HomePanel", &PhoneWalletPanel::HomePanel);
}

void PhoneWalletPanel::OpenPanel() {
  PhoneChildPanelBase::OpenPanel();
  RefreshPanel();
}

void PhoneWalletPanel::RefreshPanel() {
  const ::Data* data = RewardManager::Instance().Data();
  // Without a record the label shows 0; without a label nothing is written.
  if (engine::ui::Text* text = GlodShowTxt.Get()) text->text = std::to_string(data ? data->Gold : 0);
}
