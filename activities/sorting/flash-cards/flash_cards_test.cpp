/*
 * Plays the flash-card scene through its buttons, over a sample deck that some tests enlarge,
 * rewrite or spoil by SQL before the launch. The fixture brings the scene to its first card and
 * reads the face in view as one string, so that words and pictures compare alike. Much of what is
 * checked depends on time: cards turn, leave and come up over fixed spans, and the waits between
 * presses are chosen to fall inside or outside them.
 */
#include "tools/testing/playthrough.h"

namespace testing {
namespace {

struct FlashCardDeck : Playthrough {
  // The wait outlasts a page turn (0.9 s), a card turning over (1 s) and the instructions flying
  // off (0.7 s), so the next press finds the deck at rest. It falls short of the 1.2 s that the
  // audio panel takes to close.
  void Press(const std::string& name) {
    Tap(name);
    Wait(1.1f);
  }
  // Launches the scene afresh, so a test may call it again to return to the first card.
  void Begin() {
    Launch("flash-cards");
    Press("PlayBtn");
    Press("StartBtn");
  }
  /// The text or the picture on the card.
  std::string Face() {
    for (const char* name : {"FrontTxt", "BackTxt"}) {
      if (Sees(name)) return Text(name);
    }
    return "<" + One(Sees("FrontImg") ? "FrontImg" : "BackImg").sprite.value() + ">";
  }
  engine::Color Wall() { return One("Wall").object->Get<engine::Image>()->color; }
};

TEST_F(FlashCardDeck, PlaysFromMenuToTheEndAndAgain) {
  Launch("flash-cards");
  Wait(2);
  CheckScreen("menu");
  Press("PlayBtn");
  Wait(0.6f);
  CheckScreen("instructions");
  Press("StartBtn");
  const engine::Color first = Wall();

  const std::pair<std::string, std::string> cards[] = {{"butterfly", "<butterfly>"},
                                                       {"<elephant>", "elephant"},
                                                       {"book", "کتاب"},
                                                       {"<egg>", "<hatching-chick>"},
                                                       {"enormous", "very, very big"}};
  for (int i = 0; const auto& [front, back] : cards) {
    EXPECT_EQ(Face(), front);
    EXPECT_EQ(Sees("PreviousBtn"), i > 0);
    // The wall has the first card's colour on that card alone, which is how the replay below can
    // tell that the deck was rewound.
    EXPECT_EQ(Wall() == first, i == 0);
    if (i == 1) CheckScreen("front");
    // Two taps with no wait written between them have to end on the front again; the single press
    // after them shows the back.
    Tap("FlashCard(Clone)");
    Press("FlashCard(Clone)");
    EXPECT_EQ(Face(), front);
    Press("FlashCard(Clone)");
    EXPECT_EQ(Face(), back);
    // The counter moves on here, after its last use for this card. The two shots are thus of the
    // second card's front, a picture, and the third card's back, in Urdu.
    if (i++ == 2) CheckScreen("back");
    Press("NextBtn");
  }
  // The credits stay for the 0.6 s of the card's drop and 5 s more. With the 1.1 s of the last
  // press this wait comes to 5.5 s, just short of the change, and the 0.2 s below steps past it.
  Wait(4.4f);
  CheckScreen("credits");
  EXPECT_FALSE(Sees("PlayAgainBtn"));
  Wait(0.2f);
  EXPECT_EQ(Text("TheEndTxt"), "The End");
  CheckScreen("end");

  // Counted before the replay, since the whoosh has been heard earlier in the game and only the
  // increase matters.
  const int whooshes = Heard("whoosh");
  Hammer("PlayAgainBtn", 2);
  Wait(2);
  EXPECT_EQ(Heard("whoosh"), whooshes + 1) << "the instructions open once";
  // The end card is hidden by now, so its label is looked up in the scene by its path and not
  // among the things in sight.
  const engine::Ref<engine::Label> theEnd =
      app().scene.Find("PanelCanvas")->Child<engine::Label>("Result/Panel/TheEndTxt");
  EXPECT_EQ(theEnd->text, "") << "the end card is cleared for the next ending";
  EXPECT_EQ(theEnd->fontSize, 33);
  Press("StartBtn");
  EXPECT_EQ(Face(), "butterfly");
  EXPECT_EQ(Wall(), first);
  EXPECT_FALSE(Sees("PreviousBtn"));
}

TEST_F(FlashCardDeck, AFlippingCardNeverShowsItsFaceBackwards) {
  Begin();
  bool reversed = false;
  for (int flips = 0; flips < 2; ++flips) {
    Tap("FlashCard(Clone)");
    // 66 frames of 1/60 s make 1.1 s, enough for the whole turn of 1 s. The two flips cover the
    // way to the back and the way to the front.
    for (int frame = 0; frame < 66; ++frame) {
      Wait(1.f / 60);
      const Seen card = One("FlashCard(Clone)");
      // The x part of the card's own x axis drops below zero once it has turned past edge-on. Its
      // faces must never do so, or their words would read mirrored.
      reversed |= card.object->ToWorld().x.x < 0;
      for (const char* face : {"Front", "Back"}) {
        ASSERT_GE(card.object->Child(face)->ToWorld().x.x, 0) << face << " at frame " << frame;
      }
    }
  }
  // Without this, a card that did not turn at all would pass the checks above.
  EXPECT_TRUE(reversed) << "the card turns past a quarter turn";
}

TEST_F(FlashCardDeck, DotsReachEveryCardOfALongDeck) {
  // Numbers 6 to 30 become questions 506 to 530, which join the five of the sample deck to make 30
  // cards. The front of question 512 reads "card 12", so a card's words tell its place.
  Sql("WITH RECURSIVE n(i) AS (VALUES (6) UNION SELECT i + 1 FROM n WHERE i < 30)"
      " INSERT INTO ExerciseQuestions (Id, ExerciseId) SELECT 500 + i, 5 FROM n;"
      "INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, MatchingAnswer)"
      " SELECT Id, 'card ' || (Id - 500), 'back' FROM ExerciseQuestions WHERE Id BETWEEN 506 AND "
      "530");
  Begin();
  Tap(WithText("12"));
  Wait(1);
  EXPECT_EQ(Face(), "card 12");
  // 640 is the middle of a screen 1280 wide: the strip has scrolled to centre the dot of the card
  // turned to.
  EXPECT_NEAR(WithText("12").box.Center().x, 640, 2);
  CheckScreen("long-deck");
  for (int swipe = 0; swipe < 2; ++swipe) Drag({1000, 664}, {300, 664});
  Wait(2);
  Tap(WithText("30"));
  // Going back one card to 29 shows that the tap on the dot did reach card 30.
  Press("PreviousBtn");
  EXPECT_EQ(Face(), "card 29");
}

// A strip of a hundred dots fades out at an end past which it goes on, and not at an end that it
// has reached; the dot of the card shown stands clear of the fades at every card turned to.
TEST_F(FlashCardDeck, TheDotStripShowsThatItGoesOnAndKeepsTheCardsDotInView) {
  Sql("WITH RECURSIVE n(i) AS (VALUES (6) UNION SELECT i + 1 FROM n WHERE i < 100)"
      " INSERT INTO ExerciseQuestions (Id, ExerciseId) SELECT 500 + i, 5 FROM n;"
      "INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, MatchingAnswer)"
      " SELECT Id, 'card ' || (Id - 500), 'back' FROM ExerciseQuestions WHERE Id BETWEEN 506 AND "
      "600");
  Begin();
  // Finds the dot that holds a number by matching the label's parent against the dots in sight, so
  // the number asked for has to be in sight too.
  const auto dot = [&](const std::string& number) {
    const engine::Ref<engine::Object> holder = WithText(number).object->Parent();
    const auto dots = All("Dots/Dot(Clone)");
    return *std::ranges::find(dots, holder, &Seen::object);
  };
  const auto expectInView = [&](const std::string& number, bool atStart, bool atEnd) {
    SCOPED_TRACE(number);
    const Seen strip = One("DotStrip");
    const auto shown = [&](const char* name) {
      const auto fade = app().scene.Find(name);
      if (!fade) throw engine::Error("the strip has no {}", name);
      return fade->Get<engine::Image>()->color.a;
    };
    const float start = shown("StartFade"), end = shown("EndFade");
    EXPECT_EQ(start == 0, atStart);
    EXPECT_EQ(end == 0, atEnd);
    // The fade's width is in the scene's units and the boxes are in screen units, so it is scaled
    // as the strip is: a fade of 60 on a strip 800 wide that is drawn 400 wide covers 30.
    const float fade =
        app().scene.Find("EndFade")->Size().x * strip.box.Size().x / strip.object->Size().x;
    for (const Seen& each : All("Dots/Dot(Clone)")) {
      EXPECT_TRUE(each.box.min.x >= strip.box.min.x || start > 0) << "a dot is cut at the start";
      EXPECT_TRUE(each.box.max.x <= strip.box.max.x || end > 0) << "a dot is cut at the end";
    }
    const engine::Rect current = dot(number).box;
    // A fade takes room from the dot only at an end where it shows; at an end that the strip has
    // reached, the dot may stand right at the edge.
    EXPECT_GE(current.min.x, strip.box.min.x + (start > 0 ? fade : 0));
    EXPECT_LE(current.max.x, strip.box.max.x - (end > 0 ? fade : 0));
  };
  expectInView("1", true, false);
  Press("NextBtn");
  expectInView("2", true, false);
  Tap(dot("12"));
  Wait(1);
  expectInView("12", false, false);
  // Ten drags of 1000 each carry the strip to its far end, where the dot of card 100 can be
  // tapped.
  for (int swipe = 0; swipe < 10; ++swipe) Drag({1100, 664}, {100, 664});
  Wait(2);
  Tap(dot("100"));
  Wait(1);
  expectInView("100", false, true);
  Press("PreviousBtn");
  expectInView("99", false, true);
}

TEST_F(FlashCardDeck, ShowsEveryCardOfADeckItCanHoldAndRefusesALargerOne) {
  const char* fronts[] = {"butterfly", "<elephant>", "book", "<egg>", "enormous"};
  auto sizes = GrownSizesAbout(100, 12);
  // Each row gives the number of questions, a number of answers, whether the deck is to be played,
  // the SQL that changes it and, for a refusal, words of the reason.
  sizes.insert(
      sizes.end(),
      {// A face shows words or a picture, and one that would show neither is refused.
       {5, 0, false, "UPDATE ExerciseAnswers SET Answer = NULL WHERE Answer = 'book'",
        "An answer to question 3 has neither words nor a picture: please"},
       {5, 0, false, "UPDATE ExerciseAnswers SET MatchingAnswer = ' ' WHERE Answer = 'enormous'",
        "An answer to question 5 has neither words nor a picture for its match"},
       {5, 0, false,
        "UPDATE ExerciseAnswers SET ImagePath = '/pictures/egg.png' WHERE Answer = 'enormous'",
        "Question 5 has an answer with both words and a picture for the card's front"},
       {5, 0, false,
        "DELETE FROM ExerciseAnswers WHERE Answer = 'book';"
        "UPDATE ExerciseQuestions SET Question = 'Reading' WHERE Id = 503",
        "The question \"Reading\" has no answer"},
       // An answer that fills neither face leaves the card to those that do.
       {5, 0, true,
        "INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, ImagePath, MatchingAnswer) "
        "VALUES (503, 'pen', '/pictures/egg.png', 'قلم')"},
       // A picture that cannot be shown gives way to the words beside it, or the card names it.
       {5, 0, true,
        "UPDATE ExerciseAnswers SET ImagePath = '/missing.png' WHERE Answer = 'enormous'"},
       {5, 0, true,
        "UPDATE ExerciseAnswers SET MatchingImagePath = '/missing.png' WHERE Answer = 'book'"},
       {5, 0, false, "UPDATE ExerciseAnswers SET ImagePath = '/missing.png' WHERE Answer = ''",
        "An answer to question 2 has no words, and the picture \"/missing.png\" cannot be shown"},
       {5, 0, false,
        "UPDATE ExerciseAnswers SET MatchingImagePath = '/pictures' WHERE Answer = 'butterfly'",
        "An answer to question 1 has no words for its match, and the picture \"/pictures\" "
        "cannot be shown"},
       // The longest reason there is still reads whole.
       {5, 0, false,
        "UPDATE ExerciseQuestions SET Question = 'Animals that live in the deep blue ocean' "
        "WHERE Id = 501; UPDATE ExerciseAnswers SET MatchingImagePath = "
        "'/photographs of the garden/butterflies/the red admiral butterfly.png' "
        "WHERE Answer = 'butterfly'",
        "An answer to the question \"Animals that live in the deep blue ocean\" has no words "
        "for its match, and the picture \"…e garden/butterflies/the red admiral butterfly.png\""}});
  for (const auto& size : sizes) {
    SCOPED_TRACE(size.Name());
    Grow("5", size.questions, size.answers);
    // The change comes after the deck has grown and before the launch, so that the scene loads the
    // changed rows.
    Sql(size.spoil);
    Launch("flash-cards");
    Press("PlayBtn");
    // A refused deck has no cards to go through. The limit named is that of answers, 12, when the
    // row grows them, and otherwise that of questions, 100.
    if (Refused(size, size.answers ? "up to 12" : "up to 100")) continue;
    Press("StartBtn");
    for (int card = 0; card < size.questions; ++card) {
      // The end card must not come up before the last card has been passed.
      ASSERT_FALSE(Sees("Result/Panel")) << "card " << card;
      EXPECT_EQ(Face(), fronts[card % 5]) << "card " << card;
      // Takes a shot at cards 4, 24, 44 and so on, counted from 0: one for a deck of five and five
      // for a deck of 100. All of them leave 4 when divided by 5, so the front is "enormous".
      if (card % 20 == 4) CheckReadableScreen(fmt::format("{}-cards-{}", size.questions, card));
      Press("NextBtn");
    }
    EXPECT_TRUE(Sees("Result/Panel"));
    // Outlasts the 5.6 s of the credits, so the shot is of the closing words.
    Wait(6);
    CheckReadableScreen(fmt::format("{}-cards-end", size.questions));
  }
}

// A teacher's longest words and answers read whole on both faces of a card.
TEST_F(FlashCardDeck, ShowsLongWordsAndAnswersWhole) {
  std::vector<std::pair<std::string, std::string>> cards;
  for (size_t i = 0; i < kLongWords.size(); ++i)
    cards.emplace_back(kLongWords[i], kLongAnswers[i % kLongAnswers.size()]);
  // Swaps the roles, so that a long answer is also tried on the front and a long word on the back.
  cards.emplace_back(kLongAnswers[1], kLongWords[0]);
  cards.emplace_back("Christopher's", "Christopher's kite");
  // Of wide letters, in lower case, in sentence case and in capitals.
  for (const auto& [words, answers] :
       {std::pair(kWideWords, kWideAnswers),
        std::pair(InCapitals(kWideWords), InCapitals(kWideAnswers))}) {
    // Pairs by index without wrapping round, so there must be at least as many wide answers as
    // wide words.
    for (size_t i = 0; i < words.size(); ++i) cards.emplace_back(words[i], answers[i]);
    cards.emplace_back(answers.back(), words.front());
  }
  std::vector<Written> questions;
  for (const auto& [front, back] : cards) questions.push_back({"", {front}});
  Statements sql = WrittenExercise("5", questions);
  // The exercise is written with the fronts alone, and the backs are filled in here. A card is
  // found by its front, so two cards with equal fronts would both end up with the later back.
  // Bound values carry the apostrophe in "Christopher's" without any escaping.
  for (const auto& [front, back] : cards)
    sql.push_back(
        {"UPDATE ExerciseAnswers SET MatchingAnswer = ? WHERE Answer = ?", {back, front}});
  Sql(sql);
  Begin();
  for (size_t i = 0; const auto& [front, back] : cards) {
    EXPECT_EQ(Face(), front);
    CheckReadableScreen(fmt::format("long-{}-front", i));
    Press("FlashCard(Clone)");
    EXPECT_EQ(Face(), back);
    CheckReadableScreen(fmt::format("long-{}-back", i++));
    Press("NextBtn");
  }
  Wait(6);
  CheckReadableScreen("long-end");
}

// While a card turns over, leaves or comes up, a cover keeps the finger off the deck and its
// arrows: a press on them then does nothing. A page turn holds it for the spin-out's 0.3 s and
// the come-up's 0.6 s, and a card turning over for its whole turn of 1 s.
TEST_F(FlashCardDeck, ACoverLiesOverTheDeckWhileACardMoves) {
  const char* fronts[] = {"butterfly", "<elephant>", "book", "<egg>", "enormous"};
  // Takes a button's name or, when nothing of that name is in sight, the number on a dot, such as
  // "4".
  const auto at = [&](const char* name) {
    return (Sees(name) ? One(name) : WithText(name)).box.Center();
  };
  const auto expectOn = [&](int card) {
    EXPECT_EQ(Face(), fronts[card]);
    std::vector<int> large;
    const auto dots = app().scene.Find("Dots")->Children();
    for (int i = 0; i < std::ssize(dots); ++i) {
      if (dots[i]->scale.x > 1.2f) large.push_back(i);
    }
    EXPECT_THAT(large, ElementsAre(card)) << "the dot of the card on screen alone is large";
  };
  // From card 1, a page press, then another `after` seconds later.
  for (const auto& [first, second, after, card] : {std::tuple{"NextBtn", "NextBtn", 0.45f, 2},
                                                   {"NextBtn", "PreviousBtn", 0.1f, 2},
                                                   {"PreviousBtn", "4", 0.85f, 0},
                                                   {"1", "NextBtn", 0.5f, 0},
                                                   {"NextBtn", "NextBtn", 0.95f, 3}}) {
    // Cards count from 0. A page turn is covered for 0.3 + 0.6 = 0.9 s, so a second Next after
    // 0.45 s is lost and card 2 stays, while one after 0.95 s counts and brings card 3.
    SCOPED_TRACE(fmt::format("{}, then {} {} s later", first, second, after));
    Begin();
    Press("NextBtn");
    // Both places are noted before the first tap, because a button may be gone after it: turning
    // back to card 0 hides PreviousBtn.
    const Vec2 one = at(first), other = at(second);
    TapAt(one);
    Wait(after);
    TapAt(other);
    Wait(2);
    expectOn(card);
  }

  Begin();
  const Vec2 next = at("NextBtn");
  Tap("FlashCard(Clone)");
  // The waits add up, so the taps fall 0.05 s and 0.85 s into the turn of 1 s, and the check comes
  // at 1.05 s.
  for (const float after : {0.05f, 0.8f}) {
    Wait(after);
    TapAt(next);
  }
  Wait(0.2f);
  EXPECT_EQ(Face(), "<butterfly>") << "the card has turned over, and stays";
  Tap("NextBtn");
  Wait(1);
  expectOn(1);
}

// The audio panel's card flies off, and its cover stays until 1.2 s after Close.
TEST_F(FlashCardDeck, TheAudioPanelIsGoneOnePointTwoSecondsAfterClose) {
  Begin();
  Press("SettingsBtn");
  // Tapped without the 1.1 s of Press, so that the waits below count from the closing itself: 0.5
  // s of dip and 0.7 s of linger end between 1.15 s and 1.25 s.
  Tap("CloseBtn");
  Wait(1.15f);
  EXPECT_TRUE(Sees("SettingsPopup")) << "at 1.15 s";
  EXPECT_FALSE(CanPress("NextBtn"));
  Wait(0.1f);
  EXPECT_FALSE(Sees("SettingsPopup")) << "at 1.25 s";
  Tap("NextBtn");
}

TEST_F(FlashCardDeck, SwitchesOutlastHome) {
  Begin();
  Press("SettingsBtn");
  Tap("MusicBtn");
  Tap("CloseBtn");
  Tap("HomeBtn");
  Wait(2);
  Press("SettingsBtn");
  CheckScreen("settings");
  // The lamps were drawn anew from the shared state: music, switched off before going home, lights
  // its "off" lamp, and sound, left alone, its "on" lamp.
  EXPECT_EQ(One("MusicBtn/OffLamp").sprite, "wrong");
  EXPECT_EQ(One("SoundBtn/OnLamp").sprite, "right");
}

}  // namespace
}  // namespace testing
