/*
 * Builds the small scene the shell tests run on: one object carries both Player and UIManager, and
 * the UIManager's panel and label fields are pointed at newly created objects.
 */
#include "ShellFixture.h"

namespace tf::test {

namespace {

GameObject& Hidden(Engine& engine, const char* name, GameObject* parent = nullptr) {
    GameObject& o = engine.CreateObject(name, parent);
    o.SetActive(false);
    return o;
}

}  // namespace

ShellTest::ShellTest() {
    GameObject& game = engine.CreateObject("GameManager");
    player = &game.AddComponent<Player>();
    ui = &game.AddComponent<UIManager>();
    ui->player = player;
    for (Panel w : kWindows) ui->*w = &Hidden(engine, "window");
    shop = &engine.CreateObject("Shop");
    // The shop has to exist first, as the parent of its entries; it stays shown, so an entry's own
    // flag decides whether it is visible.
    for (Panel e : kEntries) ui->*e = &Hidden(engine, "entry", shop);
    for (Panel n : kNotices) ui->*n = &Hidden(engine, "notice");
    ui->objectiveTab = &engine.CreateObject("Objectives");
    for (Panel o : kObjectives) ui->*o = &Hidden(engine, "objective", ui->objectiveTab);
    ui->reincarnationIcon = &Hidden(engine, "icon");
    for (Label* UIManager::*label :
         {&UIManager::playerNameText, &UIManager::strengthText, &UIManager::intelligenceText, &UIManager::agilityText,
          &UIManager::wisdomText, &UIManager::swordArtText, &UIManager::magicArtText, &UIManager::goldPerClickText,
          &UIManager::goldPerSecText}) {
        ui->*label = &engine.CreateObject("label").AddElement<Label>();
    }
    ui->wisdomText->SetText("WISDOM: 0");
    for (int i = 0; i < 12; ++i) ui->backgrounds.push_back(&engine.CreateObject("background"));
    // Runs last, so the fields set above are already filled when pending objects awake.
    engine.AwakePending();
}

// Reads each panel's own flag, not its parent's: with only the first and last of kEntries active
// the result is "1000001".
std::string ShellTest::Pattern(const std::array<Panel, 7>& fields) const {
    std::string out;
    for (Panel f : fields) out += Active(f) ? '1' : '0';
    return out;
}

}  // namespace tf::test
