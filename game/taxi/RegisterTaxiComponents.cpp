/*
 * Fills the shared component registry with the taxi mode's types, after the engine's animation
 * components, so that documents can name them. It has to run before a document that uses these
 * types is read.
 */
#include "game/taxi/RegisterTaxiComponents.h"

#include "engine/anim/RegisterAnimComponents.h"
#include "game/taxi/CarTaskPoints.h"
#include "game/taxi/NavigationTipItem.h"
#include "game/taxi/NavigationTipManager.h"
#include "game/taxi/Passenger.h"
#include "game/taxi/PassengerModel.h"
#include "game/taxi/PassengerTargetPos.h"
#include "game/taxi/PassengerTargetTrigger.h"
#include "game/taxi/PassengerTrigger.h"
#include "game/taxi/PhoneTaxiPanel.h"
#include "game/taxi/PhoneWalletPanel.h"
#include "game/taxi/RewardManager.h"
#include "game/taxi/UIPhonePanel.h"

void RegisterTaxiComponents() {
  engine::anim::RegisterAnimComponents();
  engine::ComponentRegistry& r = engine::ComponentRegistry::Get();
  // The string is the key the type is looked up by, so it has to stay equal to the name used in
  // authored documents. For PhoneWalletPanel, RewardManager and UIPhonePanel it also equals what
  // their TypeName returns; change both together.
  r.Register<CarTaskPoints>("CarTaskPoints");
  r.Register<Passenger>("Passenger");
  r.Register<PassengerModel>("PassengerModel");
  r.Register<PassengerTrigger>("PassengerTrigger");
  r.Register<PassengerTargetPos>("PassengerTargetPos");
  r.Register<PassengerTargetTrigger>("PassengerTargetTrigger");
  r.Register<NavigationTipItem>("NavigationTipItem");
  r.Register<NavigationTipManager>("NavigationTipManager");
  r.Register<PhoneTaxiPanel>("PhoneTaxiPanel");
  r.Register<PhoneWalletPanel>("PhoneWalletPanel");
  r.Register<RewardManager>("RewardManager");
  r.Register<UIPhonePanel>("UIPhonePanel");
}
