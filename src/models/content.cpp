/*
 * Supplies the English wording of a report: constant tables of phrases, and functions that pick
 * from them or build sentences around them. A score runs through tierForScore to a Tier, which
 * tierKey turns into a text key and tierMeta into a label and colour. Chosen regions run through
 * regionPhraseEn and joinPhrases to one phrase, which bandSentenceEn makes itself and
 * connSentenceEn takes ready made. Finished sentences mark their emphasis with pairs of asterisks.
 * Names, titles and keys here are also the lookup keys of the Arabic tables, so a changed spelling
 * must be changed there as well.
 */
#include "models/content.h"

#include <QStringList>

// Ordered from the slowest band to the fastest, with cycles rising from 1.0 to 6.0 while amplitude
// falls from 9.0 to 3.5. Neighbouring ranges share their boundary, as 4 Hz closes Delta and opens
// Theta. Keep the space before "Hz" in a range: bandHzAr looks for exactly that text when it puts
// in the Arabic unit.
const std::array<Band, 5> kBands = {{
    {QStringLiteral("Delta"), QStringLiteral("1–4 Hz"),
     QStringLiteral("Deep sleep, restoration and recovery"),
     QStringLiteral("Alertness, attention and mental processing"), 0x8E44AD, 1.0, 9.0},
    {QStringLiteral("Theta"), QStringLiteral("4–8 Hz"),
     QStringLiteral("Relaxation, learning, memory and creativity"),
     QStringLiteral("Concentration and information processing"), 0x2D7FD3, 2.0, 7.5},
    {QStringLiteral("Alpha"), QStringLiteral("8–12 Hz"), QStringLiteral("Calm, relaxed awareness"),
     QStringLiteral("Relaxation, attention and brain regulation"), 0x3AA76D, 3.0, 6.0},
    {QStringLiteral("Beta"), QStringLiteral("12–25 Hz"),
     QStringLiteral("Focus, thinking and problem-solving"),
     QStringLiteral("Attention, mental efficiency and concentration"), 0xE08A2C, 4.5, 4.5},
    {QStringLiteral("High Beta"), QStringLiteral("25–30 Hz"),
     QStringLiteral("Heightened alertness and mental effort"),
     QStringLiteral("Stress regulation and mental tension"), 0xCF3F34, 6.0, 3.5},
}};

// The positions carry meaning: the sentence builders compare a level with entry 2 for the normal
// wording, and bandSentenceAr also with 0 for increased and 1 for reduced. Reordering these texts
// would swap the sentences without a compile error.
const std::array<QString, 3> kBandLevels = {QStringLiteral("Increased"), QStringLiteral("Reduced"),
                                            QStringLiteral("Within normal limits")};

// The key picks the sentence in connSentenceEn and the inner table of Arabic option words. Options
// are lower case because they are placed in the middle of a sentence, and their sense depends on
// the kind: for "asym" they name a side, not a degree.
const std::array<Connectivity, 3> kLinkKinds = {{
    {QStringLiteral("conn"),
     QStringLiteral("Connectivity"),
     QStringLiteral(
         "Measures how effectively different parts of the brain communicate with one another."),
     {QStringLiteral("increased"), QStringLiteral("reduced"), QStringLiteral("mixed")}},
    {QStringLiteral("asym"),
     QStringLiteral("Amplitude Asymmetry"),
     QStringLiteral("Whether the left and right sides of the brain are working in a balanced way."),
     {QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("bilateral")}},
    {QStringLiteral("phase"),
     QStringLiteral("Phase Lag"),
     QStringLiteral(
         "How efficiently information is timed as it travels between different brain regions."),
     {QStringLiteral("normal"), QStringLiteral("delayed"), QStringLiteral("altered")}},
}};

// The title is the name to look up, the phrase is what goes into running text after "the". A
// phrase is not simply the title in lower case: "Bilateral" becomes "bilateral regions" and
// "Diffuse / Widespread" becomes "widespread regions".
const std::array<Region, 9> kRegions = {{
    {QStringLiteral("Frontal Regions"), QStringLiteral("frontal regions")},
    {QStringLiteral("Central Regions"), QStringLiteral("central regions")},
    {QStringLiteral("Temporal Regions"), QStringLiteral("temporal regions")},
    {QStringLiteral("Parietal Regions"), QStringLiteral("parietal regions")},
    {QStringLiteral("Occipital Regions"), QStringLiteral("occipital regions")},
    {QStringLiteral("Left Hemisphere"), QStringLiteral("left hemisphere")},
    {QStringLiteral("Right Hemisphere"), QStringLiteral("right hemisphere")},
    {QStringLiteral("Bilateral"), QStringLiteral("bilateral regions")},
    {QStringLiteral("Diffuse / Widespread"), QStringLiteral("widespread regions")},
}};

// Add new findings at the end. One inserted at the front would turn a stored position 4 from
// "Mental Fatigue" into "Reduced Attention & Focus".
const std::array<QString, 10> kKeyFindings = {QStringLiteral("Brainwave Dysregulation"),
                                              QStringLiteral("Altered Brain Communication"),
                                              QStringLiteral("Reduced Cognitive Efficiency"),
                                              QStringLiteral("Reduced Attention & Focus"),
                                              QStringLiteral("Mental Fatigue"),
                                              QStringLiteral("Increased Stress Response"),
                                              QStringLiteral("Reduced Emotional Regulation"),
                                              QStringLiteral("Sleep Dysregulation"),
                                              QStringLiteral("Reduced Recovery Capacity"),
                                              QStringLiteral("Reduced Mental Energy")};

// Positions are not interchangeable with those of other tables that share titles: "Mental Energy"
// is entry 9 here but entry 0 in kRecommendations and in kDimensions.
const std::array<QString, 11> kFocusAreas = {
    QStringLiteral("Brainwave Regulation"),    QStringLiteral("Brain Communication"),
    QStringLiteral("Attention & Focus"),       QStringLiteral("Cognitive Efficiency"),
    QStringLiteral("Memory Function"),         QStringLiteral("Emotional Regulation"),
    QStringLiteral("Stress Regulation"),       QStringLiteral("Nervous System Regulation"),
    QStringLiteral("Sleep & Recovery"),        QStringLiteral("Mental Energy"),
    QStringLiteral("Performance Optimisation")};

// Both title and text are keys of Arabic tables, so rewording a text, even its final full stop,
// needs the same edit in kRecTextsAr; otherwise a lookup there finds nothing. The third title is
// "Cognitive Efficiency", shorter than the third name in kDimensions, so the two lists cannot be
// matched by name throughout.
const std::array<Recommendation, 6> kRecommendations = {{
    {QStringLiteral("Mental Energy"),
     QStringLiteral("Prioritise rest, recovery and energy management.")},
    {QStringLiteral("Attention & Focus"),
     QStringLiteral("Reduce distractions and build consistent focus habits.")},
    {QStringLiteral("Cognitive Efficiency"),
     QStringLiteral("Challenge the brain with varied cognitive activities.")},
    {QStringLiteral("Stress Regulation"),
     QStringLiteral("Incorporate daily stress-management techniques.")},
    {QStringLiteral("Recovery Capacity"),
     QStringLiteral("Support recovery through good sleep and healthy routines.")},
    {QStringLiteral("Decision Making"),
     QStringLiteral("Use structured planning to support clear decision-making.")},
}};

// The whole text of a benefit is its key in kBenefitsAr, including capitals and the ampersand.
const std::array<QString, 9> kBenefits = {QStringLiteral("Improved attention & focus"),
                                          QStringLiteral("Improved emotional regulation"),
                                          QStringLiteral("Better stress management"),
                                          QStringLiteral("Improved sleep"),
                                          QStringLiteral("Increased mental energy"),
                                          QStringLiteral("Improved resilience"),
                                          QStringLiteral("Increased cognitive endurance"),
                                          QStringLiteral("Peak cognitive performance"),
                                          QStringLiteral("Improved recovery")};

// The Arabic texts are found by name, so an edit to an English text leaves the lookup working but
// the two languages saying different things until both are edited. The pieces of a text are
// adjacent literals joined by the compiler, hence the space that ends each unfinished piece.
const std::array<Approach, 3> kApproaches = {{
    {QStringLiteral("Calming"),
     QStringLiteral("Treatment will begin with a calming approach to support nervous system "
                    "regulation, promote relaxation and establish a stable foundation before "
                    "progressing to more targeted training.")},
    {QStringLiteral("Stabilising"),
     QStringLiteral("Treatment will begin with a stabilising approach to improve brain regulation "
                    "and strengthen communication between brain regions before progressing to more "
                    "targeted training.")},
    {QStringLiteral("Calming & Stabilising"),
     QStringLiteral("Treatment will begin by combining calming and stabilising approaches to "
                    "support nervous system regulation while improving communication between brain "
                    "regions before progressing to more targeted training.")},
}};

// A dimension lists its wordings in the order lo, mid, hi, and a wording its statement, its
// recommendation and three meanings. The compiler matches them by position alone, so swapped
// blocks would still build and show the wrong advice. For example, a score of 3 for "Stress
// Regulation" gives lo, and thus the first block, which says that the capacity to regulate stress
// appears reduced.
const std::array<Dimension, 6> kDimensions = {{
    {QStringLiteral("Mental Energy"),
     {QStringLiteral("The brain appears to be using slower processing patterns than expected "
                     "during wakefulness."),
      QStringLiteral("Prioritise recovery-focused neurofeedback protocols alongside rest and "
                     "energy management."),
      {QStringLiteral("Brain fog and mental fatigue"),
       QStringLiteral("Reduced sharpness under pressure"),
       QStringLiteral("More effort required for complex thinking")}},
     {QStringLiteral("Mental energy is broadly available but may fluctuate across the day."),
      QStringLiteral(
          "Support consistency of energy through pacing, sleep routine and targeted training."),
      {QStringLiteral("Energy dips during longer tasks"),
       QStringLiteral("Occasional loss of mental sharpness"),
       QStringLiteral("Greater effort required later in the day")}},
     {QStringLiteral("Mental energy appears well supported and consistently available."),
      QStringLiteral("Maintain current routines and reinforce what is already working well."),
      {QStringLiteral("Sustained alertness through the day"),
       QStringLiteral("Capacity for extended mental effort"),
       QStringLiteral("Reserves available under increased demand")}}},
    {QStringLiteral("Attention & Focus"),
     {QStringLiteral("Attention systems may require greater effort than expected to establish and "
                     "hold focus."),
      QStringLiteral("Improve neural efficiency through targeted training and a lower-distraction "
                     "environment."),
      {QStringLiteral("Increased distractibility during fatigue"),
       QStringLiteral("Difficulty sustaining concentration"),
       QStringLiteral("Reduced cognitive endurance")}},
     {QStringLiteral(
          "Focus is generally available but may take more effort to sustain during longer tasks."),
      QStringLiteral(
          "Build consistent focus habits and train sustained attention in short, regular blocks."),
      {QStringLiteral("Attention drifts on repetitive work"),
       QStringLiteral("Focus recovers slowly after interruption"),
       QStringLiteral("Performance varies with fatigue")}},
     {QStringLiteral("Attention and concentration appear well regulated across varied demands."),
      QStringLiteral(
          "Maintain existing focus habits and protect them during periods of higher load."),
      {QStringLiteral("Focus established quickly"),
       QStringLiteral("Concentration sustained over time"),
       QStringLiteral("Resistant to routine distraction")}}},
    {QStringLiteral("Cognitive Efficiency & Flexibility"),
     {QStringLiteral("Information may not move through networks as efficiently as expected."),
      QStringLiteral("Target network efficiency and communication timing through neurofeedback."),
      {QStringLiteral("Slower switching between tasks"),
       QStringLiteral("Reduced adaptability under pressure"),
       QStringLiteral("Greater effort during complex decisions")}},
     {QStringLiteral(
          "Processing is broadly efficient, though adaptability may reduce under higher demand."),
      QStringLiteral("Challenge the brain with varied cognitive activities to build flexibility."),
      {QStringLiteral("Task switching costs more effort when busy"),
       QStringLiteral("Occasional difficulty changing approach"),
       QStringLiteral("Efficiency drops as load increases")}},
     {QStringLiteral(
          "Information appears to be processed and adapted efficiently across contexts."),
      QStringLiteral("Maintain cognitive variety to preserve current flexibility."),
      {QStringLiteral("Rapid switching between tasks"),
       QStringLiteral("Adaptable approach under pressure"),
       QStringLiteral("Efficient handling of complex material")}}},
    {QStringLiteral("Stress Regulation"),
     {QStringLiteral("The brain's capacity to regulate stress appears reduced."),
      QStringLiteral(
          "Incorporate daily stress-management techniques alongside regulation-focused training."),
      {QStringLiteral("Feeling depleted by the end of the day"),
       QStringLiteral("Reduced resilience to setbacks"),
       QStringLiteral("Increased effort to maintain performance")}},
     {QStringLiteral(
          "Stress regulation is broadly intact but may be tested during sustained pressure."),
      QStringLiteral("Build daily downregulation habits and monitor cumulative load."),
      {QStringLiteral("Slower settling after stressful events"),
       QStringLiteral("Emotional balance varies with fatigue"),
       QStringLiteral("Recovery from pressure takes longer")}},
     {QStringLiteral("Stress regulation appears well supported and stable."),
      QStringLiteral("Maintain current stress-management routines."),
      {QStringLiteral("Settles quickly after pressure"),
       QStringLiteral("Emotional balance maintained under load"),
       QStringLiteral("Good resilience to daily demands")}}},
    {QStringLiteral("Recovery Capacity"),
     {QStringLiteral(
          "The nervous system may not be recovering efficiently between periods of effort."),
      QStringLiteral("Evaluate sleep and recovery habits alongside neurofeedback."),
      {QStringLiteral("Energy fluctuations through the day"),
       QStringLiteral("Slower recovery after stressful periods"),
       QStringLiteral("Greater risk of burnout")}},
     {QStringLiteral("Recovery occurs but may be slower than expected after sustained demand."),
      QStringLiteral("Support recovery through consistent sleep and structured rest."),
      {QStringLiteral("Residual tiredness after busy periods"),
       QStringLiteral("Sleep quality varies"), QStringLiteral("Longer wind-down required")}},
     {QStringLiteral("Recovery between periods of mental and physical effort appears efficient."),
      QStringLiteral("Protect existing sleep and recovery routines."),
      {QStringLiteral("Restorative sleep patterns"),
       QStringLiteral("Quick return to baseline after effort"),
       QStringLiteral("Good tolerance of demanding periods")}}},
    {QStringLiteral("Decision Making"),
     {QStringLiteral(
          "Decision-making may require greater effort, particularly under load or fatigue."),
      QStringLiteral("Use structured planning frameworks to reduce decision load."),
      {QStringLiteral("Hesitation on complex choices"),
       QStringLiteral("Reduced clarity when tired"),
       QStringLiteral("Greater effort weighing options")}},
     {QStringLiteral("Decision-making is generally well supported, though it may vary with "
                     "cognitive load and fatigue."),
      QStringLiteral("Use structured planning to support clear decision-making at higher load."),
      {QStringLiteral("Clarity reduces late in the day"),
       QStringLiteral("More deliberation needed when busy"),
       QStringLiteral("Confidence varies with energy")}},
     {QStringLiteral("Core planning and analytical capabilities appear intact."),
      QStringLiteral("Maintain and reinforce consistent access to these strengths."),
      {QStringLiteral("Ability to assess situations logically"),
       QStringLiteral("Strategic thinking remains available"),
       QStringLiteral("Planning and execution capacity intact")}}},
}};

// Must stay in the order of the Tier enumerators, because tierMeta uses the enumerator's value as
// the index. A score of 6 is mid, value 1, and so gets "Opportunity Area" with colour 0xC08A2A.
const std::array<BandMeta, 3> kTierMeta = {{
    {QStringLiteral("Significant Finding"), 0xB3402F},
    {QStringLiteral("Opportunity Area"), 0xC08A2A},
    {QStringLiteral("Optimal Range"), 0x2E7D5B},
}};

// As reports keep the text itself, a respelled option would no longer equal the value in reports
// already saved, nor its key in kGenderAr.
const std::array<QString, 2> kGenderOptions = {QStringLiteral("Female"), QStringLiteral("Male")};

// These words are also the keys of kHandAr.
const std::array<QString, 3> kHandOptions = {QStringLiteral("Right"), QStringLiteral("Left"),
                                             QStringLiteral("Ambidextrous")};

// The third option is a text of its own, not a combination assembled from the first two, and has
// its own entry in kEyesAr.
const std::array<QString, 3> kEyesOptions = {QStringLiteral("Closed"), QStringLiteral("Open"),
                                             QStringLiteral("Closed and Open")};

// Listed in the order of a course of treatment: first, follow-up, last.
const std::array<QString, 3> kAssessOptions = {
    QStringLiteral("Initial QEEG"), QStringLiteral("Follow-up QEEG"), QStringLiteral("Final QEEG")};

// Slots 0 and 1 start as eyes open, slots 2 and 3 as eyes closed. The labels repeat within a pair,
// so a label does not identify its slot; the position does.
const std::array<QString, 4> kDefaultMapLabels = {
    QStringLiteral("EO: Eyes Open"), QStringLiteral("EO: Eyes Open"),
    QStringLiteral("EC: Eyes Closed"), QStringLiteral("EC: Eyes Closed")};

// Scores are not checked against a range: 0 or a negative number gives lo, and 12 gives hi just as
// 8 does.
Tier tierForScore(int score) {
    // The bounds belong to the lower tier: 4 is still lo and 5 is the first mid.
    if (score <= 4) {
        return Tier::lo;
    }
    // The lo scores have left already, so 5, 6 and 7 are mid and 8 is the first hi.
    return score <= 7 ? Tier::mid : Tier::hi;
}

// These keys select the inner entry of kDimTiersAr and the label in kTierLabelsAr, so they must
// match the spelling there.
QString tierKey(Tier tier) {
    switch (tier) {
        case Tier::lo:
            return QStringLiteral("lo");
        case Tier::mid:
            return QStringLiteral("mid");
        case Tier::hi:
            // Leaves the switch for the return below, which gives the function a result on every
            // path. With no default label, a compiler can still warn when a new enumerator is not
            // handled.
            break;
    }
    return QStringLiteral("hi");
}

// The result refers to an entry of the constant table, so it stays valid while the program runs
// and the caller does not own it.
const BandMeta& tierMeta(Tier tier) {
    // Relies on lo, mid and hi having the values 0, 1 and 2. The index is not range checked, so
    // the argument must be one of the three enumerators.
    return kTierMeta[static_cast<std::size_t>(tier)];
}

// Tries the kinds in table order and gives a pointer into the table, which the caller must not
// delete. "asym" yields the second entry. An unknown key is an ordinary outcome, so test for
// nullptr before using the result.
const Connectivity* linkKind(const QString& key) {
    for (const Connectivity& kind : kLinkKinds) {
        // The comparison is case sensitive: "Conn" does not find "conn".
        if (kind.key == key) {
            return &kind;
        }
    }
    return nullptr;
}

// Separator and conjunction are inserted exactly as given and must bring their own spaces. For a,
// b and c with ", " and " and ", the first two join to "a, b", then " and " and "c" follow. With
// two phrases the separator does not appear: "a and b".
QString joinPhrases(const QStringList& phrases, const QString& separator,
                    const QString& conjunction) {
    // Must come first, because last() below needs a list that is not empty.
    if (phrases.isEmpty()) {
        return QStringLiteral("—");
    }
    // Without this case a lone phrase would have nothing before it and come out as " and a".
    if (phrases.size() == 1) {
        return phrases.first();
    }
    // Takes the phrases from position 0 up to, but not including, the last one; for three phrases
    // that is two.
    return phrases.mid(0, phrases.size() - 1).join(separator) + conjunction + phrases.last();
}

// Keeps the order and any repeats of the given list, since it neither sorts nor filters. Frontal,
// Temporal and Left Hemisphere give "frontal regions, temporal regions and left hemisphere".
QString regionPhraseEn(const QVector<Region>& regions) {
    QStringList phrases;
    for (const Region& region : regions) {
        phrases << region.phrase;
    }
    return joinPhrases(phrases, QStringLiteral(", "), QStringLiteral(" and "));
}

// "Reduced" with the frontal and central regions gives "**Reduced** activity, primarily involving
// the **frontal regions and central regions**." The whole joined phrase is one bold run. With no
// region the abnormal wording still has its clause, showing the dash from joinPhrases in place of
// a region.
QString bandSentenceEn(const QString& level, const QVector<Region>& regions) {
    const QString phrase = regionPhraseEn(regions);
    // Any text other than the normal level takes this branch and is inserted as it stands, capital
    // included, because it opens the sentence.
    if (level != kBandLevels[2]) {
        return QStringLiteral("**") + level +
               QStringLiteral("** activity, primarily involving the **") + phrase +
               QStringLiteral("**.");
    }
    // A normal finding needs no region, so the sentence ends early here instead of saying "across
    // the **—**".
    if (regions.isEmpty()) {
        return QStringLiteral("Activity **within normal limits**.");
    }
    return QStringLiteral("Activity **within normal limits**, across the **") + phrase +
           QStringLiteral("**.");
}

// Takes the region phrase already joined, normally from regionPhraseEn, and inserts the option
// unchanged. "asym", "left" and "temporal regions" give "Amplitude asymmetry demonstrated **left**
// hemispheric differences involving the **temporal regions**."
QString connSentenceEn(const QString& key, const QString& option, const QString& phrase) {
    if (key == QLatin1String("conn")) {
        return QStringLiteral("Connectivity analysis demonstrated **") + option +
               QStringLiteral(
                   "** communication between selected brain regions, with findings "
                   "involving the **") +
               phrase + QStringLiteral("**.");
    }
    if (key == QLatin1String("asym")) {
        return QStringLiteral("Amplitude asymmetry demonstrated **") + option +
               QStringLiteral("** hemispheric differences involving the **") + phrase +
               QStringLiteral("**.");
    }
    // Serves "phase" and also any key not matched above, so a new kind added to kLinkKinds needs
    // its own branch here or it will be described as phase lag.
    return QStringLiteral("Phase lag analysis demonstrated **") + option +
           QStringLiteral(
               "** timing of communication between selected brain regions, with findings "
               "involving the **") +
           phrase + QStringLiteral("**.");
}

// The singular is for exactly 1; 0 gives "0 Sessions".
QString sessionLabelEn(int n) {
    // The parentheses are needed: + binds tighter than == and ?:, so without them the number's
    // text would be joined to n before the comparison.
    return QString::number(n) + (n == 1 ? QStringLiteral(" Session") : QStringLiteral(" Sessions"));
}
