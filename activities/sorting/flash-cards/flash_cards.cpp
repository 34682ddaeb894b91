/*
 * Leads the player from a menu through an instruction card to a deck of flash cards, and from the
 * end of the deck to an end card that offers another round. Button handlers start routines that
 * show a panel, slide its card in or out, and hide the panel once the card has gone. Filling and
 * rewinding the deck is left to inherited methods. The lamps of the sound and music switches are
 * drawn from the shared sound state, which is read again after a switch is pressed.
 */
#include "activities/common/sound_settings.h"
#include "activities/sorting/flash-cards/flash_deck.h"

namespace activities {
namespace {

constexpr char kCredits[] =
    "Look up words in Wiktionary.\n"
    "Explore meanings in WordNet.\n"
    "Find translations in FreeDict.";

/// How far a panel's card dips below its place on the way in and out.
constexpr float kDip = -40;

Tween& Nudge(const Ref<Object>& object) { return tween::PunchScale(object, Vec2(0.1f), 1, 1, 1); }

Routine DropIn(Ref<Object> card) {
  tween::MoveAnchored(card, {0, kDip}, 0.5f).Snap();
  co_await Seconds(0.5f);
  // The rise lasts from 0.5 s to 1 s, but the nudge comes at 0.6 s and ends the routine, so
  // whoever awaits it goes on while the card is still rising.
  tween::MoveAnchoredY(card, 0, 0.5f).Snap();
  co_await Seconds(0.1f);
  Nudge(card);
}

/// Takes 0.5 s and then `linger`, of which the rise takes the first 0.2 s.
Routine FlyOff(Ref<Object> card, float height, float linger = 0.2f) {
  tween::MoveAnchoredY(card, kDip, 0.5f).Snap();
  co_await Seconds(0.5f);
  // The linger counts from the start of this rise: a value below 0.2 would let the caller hide the
  // card in mid-flight.
  tween::MoveLocalY(card, height, 0.2f).Snap();
  co_await Seconds(linger);
}

}  // namespace

/// The screens around the deck: the menu, the instructions, the audio panel and the end.
class FlashCards final : public FlashDeck {
 public:
  Ref<Canvas> menuCanvas;
  Ref<Object> gameLogo, vesk, home, tutorial, settings, playButton, home2, vesk2;
  Ref<Object> instructionPopUp, result;  ///< The first child of each is its card.
  Ref<Object> settingsPanel, audioPanelBackground, playAgain;
  Ref<Object> soundButton, musicButton;  ///< Each has an "on" lamp and an "off" lamp.
  // In the last four names the first half is the lamp and the second its look: with the switch
  // off, the "on" lamp wears OnOffSprite and the "off" lamp offOnSprite.
  Sprite audioOnSprite, audioOffSprite, onOnSprite, offOffSprite, OnOffSprite, offOnSprite;
  Color creditsColor;
  AudioClip normalButtonAudioClip, theEndAudioClip;

  void Declare(Members& members) override {
    FlashDeck::Declare(members);
    FIELDS(menuCanvas, gameLogo, vesk, home, tutorial, settings, playButton, home2, vesk2,
           instructionPopUp, result, settingsPanel, audioPanelBackground, playAgain, soundButton,
           musicButton, audioOnSprite, audioOffSprite, onOnSprite, offOffSprite, OnOffSprite,
           offOnSprite, creditsColor, normalButtonAudioClip, theEndAudioClip);
    HANDLERS(GotoGamePlayCanvas, ClosePopUp, OpenSettings, CloseSettings, SoundOnOffSwitching,
             MusicOnOffSwitching, Restart, ButtonClickSound);
  }

 private:
  void Start() override {
    MainMenuAnimations();
    // The switches may have been set before this scene started, so the lamps are drawn from the
    // shared state at once.
    UpdateSoundUI();
    UpdateMusicUI();
  }

  void MainMenuAnimations() {
    for (const auto& button : {vesk, home}) tween::PunchScale(button, Vec2(1), 1, 1, 1);
    for (const auto& button : {tutorial, settings}) tween::ShakeScale(button, 1, Vec2(1), 10, 90);
    tween::MoveAnchoredY(gameLogo, 0, 1).Snap();
    tween::Rotate(gameLogo, {0, 360, 0}, 1.5f, tween::Turn::whole);
    Nudge(playButton).Loop();
  }

  void GotoGamePlayCanvas() {
    menuCanvas->SetEnabled(false);
    gamePlayCanvas->SetEnabled(true);
    for (const auto& button : {home2, vesk2}) tween::PunchScale(button, Vec2(1), 0.3f, 1, 1);
    // A deck for which PopulateCards returns false gets no instructions.
    if (PopulateCards()) StartRoutine(InstructionPopUp());
  }

  void ButtonClickSound() { PlaySound(normalButtonAudioClip); }

  // --- The instructions.

  Routine InstructionPopUp() {
    CardFlipSound();
    instructionPopUp->SetActive(true);
    co_await DropIn(instructionPopUp->Child(0));
  }

  void ClosePopUp() { StartRoutine(CloseInstructionPopUp()); }
  Routine CloseInstructionPopUp() {
    co_await FlyOff(instructionPopUp->Child(0), 522);
    instructionPopUp->SetActive(false);
  }

  // --- The audio panel.

  void OpenSettings() {
    settingsPanel->SetActive(true);
    StartRoutine(AudioPanel());
  }

  Routine AudioPanel() {
    tween::MoveAnchored(audioPanelBackground, {0, kDip}, 0.3f).Snap();
    co_await Seconds(0.3f);
    tween::MoveAnchoredY(audioPanelBackground, 0, 0.5f).Snap();
    // Closing shrinks the lamps to nothing, so they have to grow back here.
    ScaleLamps(1);
  }

  void CloseSettings() { StartRoutine(CloseAudioPanelAnimation()); }
  Routine CloseAudioPanelAnimation() {
    tween::Scale(audioPanelBackground, Vec2(1.1f, 0.8f), 0.4f);
    ScaleLamps(0);
    // Its cover stays a moment after the card has gone.
    co_await FlyOff(audioPanelBackground, 435, 0.7f);
    settingsPanel->SetActive(false);
    // The squash is undone once the panel is hidden, so that the card is not seen to spring back
    // and is at full size for the next opening.
    audioPanelBackground->scale = Vec2(1);
  }

  void ScaleLamps(float to) {
    for (const auto& button : {soundButton, musicButton}) {
      for (const auto& lamp : button->Children()) tween::Scale(lamp, to, 0.5f);
    }
  }

  void SoundOnOffSwitching() {
    SoundManagerDravu::Instance->SoundOnOff();
    UpdateSoundUI();
  }

  void MusicOnOffSwitching() {
    SoundManagerDravu::Instance->MusicOnOff();
    UpdateMusicUI();
  }

  void UpdateSoundUI() { ShowSwitch(soundButton, SharedEffects().Enabled()); }
  void UpdateMusicUI() { ShowSwitch(musicButton, SharedMusic().Enabled()); }
  void ShowSwitch(const Ref<Object>& button, bool on) {
    button->Get<Image>()->sprite = on ? audioOnSprite : audioOffSprite;
    button->Child<Image>(0)->sprite = on ? onOnSprite : OnOffSprite;
    button->Child<Image>(1)->sprite = on ? offOffSprite : offOnSprite;
  }

  // --- The end.

  Routine Result() override {
    PlaySound(theEndAudioClip);
    // The text is in place before the panel shows, as Playagain leaves the label empty.
    WriteEndCard(kCredits, 33, creditsColor);
    playAgain->SetActive(false);
    result->Child(0)->Child("Credits")->SetActive(true);
    result->SetActive(true);
    co_await DropIn(result->Child(0));
    co_await Seconds(5);
    WriteEndCard("The End", 100, Color());
    result->Child(0)->Child("Credits")->SetActive(false);
    playAgain->SetActive(true);
    Nudge(playAgain).Loop();
  }

  // One label serves both the credits and the closing words, so size and colour are set along with
  // the text.
  void WriteEndCard(std::string text, float fontSize, Color color) {
    const Ref<Label> label = result->Child(0)->Child<Label>("TheEndTxt");
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
  }

  void Restart() { StartRoutine(Playagain()); }
  Routine Playagain() {
    ShowFronts();
    co_await FlyOff(result->Child(0), 522);
    result->SetActive(false);
    const Ref<Label> theEnd = result->Child(0)->Child<Label>("TheEndTxt");
    theEnd->text.clear();
    theEnd->fontSize = 33;
    tween::Kill(playAgain);  // Or each ending would add another pulse.
    // Started but not awaited, so the deck is rewound without waiting out the 0.6 s of the drop.
    StartRoutine(InstructionPopUp());
    Rewind();
  }
};

REGISTER(FlashCards);

}  // namespace activities
