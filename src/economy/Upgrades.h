#pragma once
// The shop: gold buys the gold mine and levels of the worn equipment, diamonds buy the relics;
// every purchase saves at once. Every frame it tints the buy buttons by what can be afforded
// and writes each row's level and price.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace tf {

class Label;
class Image;
class Player;
enum class Equipment : std::uint8_t;
enum class EquipmentKind : std::uint8_t;

class Upgrades : public Component {
public:
    std::string_view ClassName() const override { return "Upgrades"; }
    void Update(float dt) override;
    void Describe(Inspector& inspector) override;

    // One operation per shop button. An equipment operation buys only while its variant is worn,
    // so a row's button may call all of its variants' operations.
    void GoldMineClicked();
    void SwordClicked();
    void StaffClicked();
    void BowClicked();
    void MaceClicked();
    void LightHelmateClicked();
    void MediumHelmateClicked();
    void HeavyHelmateClicked();
    void LightArmorClicked();
    void MediumArmorClicked();
    void HeavyArmorClicked();
    void LightShieldClicked();
    void MediumShieldClicked();
    void HeavyShieldClicked();
    void LightGlovesClicked();
    void MediumGlovesClicked();
    void HeavyGlovesClicked();
    void LightBootsClicked();
    void MediumBootsClicked();
    void HeavyBootsClicked();
    void GoldRingClicked();
    void BloodRingClicked();
    void EarthRingClicked();
    void MortalNecklaceClicked();
    void DeathNecklaceClicked();
    void SeaNecklaceClicked();
    void BooksOfLifeClicked();
    void FireGodPillClicked();
    void ScrollOfSinsClicked();
    void HavensWritClicked();

    // One level of a worn item, paid in gold; the names say which statistic the item feeds.
    // The gold-per-click one also adds the new value to goldPerClick until the next frame.
    void CheckButtonPressedForAttack(double& price, bool& itemEquiped, double& level, double& stuff,
                                     Label& stuffLevelText, Label& stuffPriceText);
    void CheckButtonPressedForMonsterGold(double& price, bool& itemEquiped, double& level, double& stuff,
                                          Label& stuffLevelText, Label& stuffPriceText);
    void CheckButtonPressedForGoldPerClick(double& price, bool& itemEquiped, double& level, double& stuff,
                                           Label& stuffLevelText, Label& stuffPriceText);

    // White for each buy button the player can afford, grey for the others.
    void CheckButtonColor();

    // The labels and button image of an equipment kind's row, which all its variants share.
    struct Row {
        Label* Upgrades::*levelText;
        Label* Upgrades::*priceText;
        Image* Upgrades::*image;
    };
    static const Row& RowOf(EquipmentKind kind);

    Label* offlineGoldText = nullptr;
    Label* goldMinePriceText = nullptr;
    Label* goldMineLevelText = nullptr;
    Label* goldMineText = nullptr;
    Image* goldMineButtonImage = nullptr;
    Label* weponsPriceText = nullptr;
    Label* weponsLevelText = nullptr;
    Image* weponsButtonImage = nullptr;
    Label* helmatePriceText = nullptr;
    Label* helmateLevelText = nullptr;
    Image* helmateButtonImage = nullptr;
    Label* armorsPriceText = nullptr;
    Label* armorsLevelText = nullptr;
    Image* armorsButtonImage = nullptr;
    Label* shieldsPriceText = nullptr;
    Label* shieldsLevelText = nullptr;
    Image* shieldsButtonImage = nullptr;
    Label* glovesPriceText = nullptr;
    Label* glovesLevelText = nullptr;
    Image* glovesButtonImage = nullptr;
    Label* bootsPriceText = nullptr;
    Label* bootsLevelText = nullptr;
    Image* bootsButtonImage = nullptr;
    Label* ringsPriceText = nullptr;
    Label* ringsLevelText = nullptr;
    Image* ringsButtonImage = nullptr;
    Label* necklacePriceText = nullptr;
    Label* necklaceLevelText = nullptr;
    Image* necklaceButtonImage = nullptr;
    Label* bookOfLifePriceText = nullptr;
    Label* bookOfLifeLevelText = nullptr;
    Image* bookOfLifeButtonImage = nullptr;
    Label* fireGodPillPriceText = nullptr;
    Label* fireGodPillLevelText = nullptr;
    Image* fireGodPilButtonImage = nullptr;
    Label* scrollOfSinsPriceText = nullptr;
    Label* scrollOfSinsLevelText = nullptr;
    Image* scrollsOfSinsButtonImage = nullptr;
    Label* havensWritPriceText = nullptr;
    Label* havensWritLevelText = nullptr;
    Image* havensWritButtonImage = nullptr;
    Player* player = nullptr;

private:
    // The labels of every row, rewritten every frame.
    void CheckSaveForUi();
    // Steps shared by the equipment purchases: false when the press cannot buy.
    bool BuyLevel(double& price, bool itemEquiped, double& level, double& stuff, Label& stuffLevelText,
                  Label& stuffPriceText);
    void BuyEquipment(Equipment item);
    void BuyRelic(int relic);
    void SetLevelText(Label& label, double level);
};

}  // namespace tf
