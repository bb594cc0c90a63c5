/*
 * Holds the standard text of the report in English and in Arabic. One builder per language fills a
 * ReportWording, and the two accessors at the end keep each result as a single shared constant.
 * SectionKit picks one of them through ReportWording::of when it is constructed, and the sections
 * read their texts from there. The texts contain no placeholders; the one title that takes a date
 * has it appended. Nothing compares the two languages, so a change of meaning in one has to be
 * repeated by hand in the other.
 */
#include "report/report_wording.h"

namespace {

// Assigns the fields by name, so their order here is free. A field added to the struct must be
// assigned both here and in makeAr: if one is forgotten the code still compiles, and the text
// stays an empty string, which leaves a blank heading or label in that language.
ReportWording makeEn() {
    ReportWording t;
    t.overviewTitle = QStringLiteral("QEEG Overview:");
    // Adjacent literals are joined with nothing between them, so each piece except the last ends
    // with a space. Without the one after "during the", the report would print "during
    // therecording".
    t.overviewText = QStringLiteral(
        "The QEEG assessment identified the primary patterns of brain activity observed during the "
        "recording. The findings summarised below provide an overview of the results and have been "
        "considered alongside your clinical history and presenting concerns when developing your "
        "neurofeedback programme.");
    t.keyFindingsTitle = QStringLiteral("Key Findings:");
    // Points to what comes after it, as focusLede, recsLede, treatmentText, programmeText and
    // approachLede also do with "following" or "below". Placing one of these paragraphs behind the
    // content it introduces would make its sentence wrong.
    t.keyFindingsLede = QStringLiteral(
        "The following findings summarise the main patterns of brain activity identified during "
        "your QEEG assessment. These observations provide an overview of the primary areas that "
        "may be contributing to your current symptoms and goals.");
    t.focusTitle = QStringLiteral("Primary Areas of Focus:");
    t.focusLede = QStringLiteral(
        "The following areas have been identified as the primary focus of your personalised "
        "neurofeedback programme. These priorities have been selected to support your individual "
        "goals and guide your treatment throughout the programme.");
    t.brainTitle = QStringLiteral("Understanding Your Brain:");
    t.dashTitle = QStringLiteral("Performance Dashboard");
    // The number six is part of the sentence and is not computed, so a change in the number of
    // dimensions means editing this text and its Arabic counterpart.
    t.dashLede = QStringLiteral(
        "Six dimensions of cognitive performance, each measured against its optimal range and "
        "translated into what it means for you.");
    t.recsTitle = QStringLiteral("Personalised Recommendations:");
    t.recsLede = QStringLiteral(
        "The following recommendations highlight practical areas to focus on alongside your "
        "personalised neurofeedback programme.");
    t.summaryTitle = QStringLiteral("Summary:");
    t.benefitsTitle = QStringLiteral("Potential Benefits:");
    t.treatmentTitle = QStringLiteral("Personalised Treatment Recommendations:");
    t.treatmentText = QStringLiteral(
        "Based on your QEEG findings, clinical history and presenting symptoms, the following "
        "neurofeedback programme has been recommended to support your individual goals. As "
        "treatment progresses, your programme may be adjusted to ensure it remains tailored to "
        "your needs and response to training.");
    t.programmeText = QStringLiteral(
        "The following programme length has been recommended to provide the best opportunity for "
        "meaningful and lasting improvements in brain function.");
    t.approachTitle = QStringLiteral("Initial Training Approach");
    t.approachLede = QStringLiteral(
        "Treatment will begin using the approach below to establish a strong foundation before "
        "progressing to more targeted neurofeedback training.");
    // The rate of 2–3 sessions per week is fixed wording and does not come from the report's
    // state; the Arabic paragraph repeats the same figures. The dash is not an ASCII character, so
    // the file has to stay in UTF-8.
    t.monitoringText = QStringLiteral(
        "Your progress will be monitored throughout your neurofeedback programme, and your "
        "treatment plan may be adjusted as your brain responds to training. For the most effective "
        "results, neurofeedback is generally recommended 2–3 times per week, although this may "
        "vary depending on your individual needs and goals.");
    t.learningText = QStringLiteral(
        "Neurofeedback is a gradual learning process, and progress varies between individuals. "
        "Your treatment plan will continue to be personalised throughout the programme to ensure "
        "the most effective outcome.");
    // The "**" pair makes the lead-in bold, colon included, once the text goes through
    // emphasisParagraph. textParagraph would put the whole string into one span with the asterisks
    // still in it. The disclaimer below is marked in the same way.
    t.finalNote = QStringLiteral(
        "**Final Note:** Every brain is unique, and no two QEEG assessments are the same. "
        "Neurofeedback is a personalised process, and your treatment plan will be adjusted "
        "throughout training based on your progress, symptom changes and response to sessions. "
        "This report is confidential and intended solely for the named client.");
    t.disclaimer = QStringLiteral(
        "**Disclaimer:** This QEEG assessment is not a diagnostic tool and should not be used to "
        "diagnose any medical, neurological or psychological condition. The findings should always "
        "be interpreted alongside your clinical history, presenting concerns and professional "
        "assessment.");
    t.noneSelected = QStringLiteral("None selected.");
    t.patientHeading = QStringLiteral("Patient Information:");
    t.recordingHeading = QStringLiteral("Recording Information:");
    t.associatedLabel = QStringLiteral("Associated with:");
    t.influenceLabel = QStringLiteral("May influence:");
    t.findingsLabel = QStringLiteral("Findings:");
    t.evidenceLabel = QStringLiteral("EEG evidence");
    t.meaningLabel = QStringLiteral("What this may mean");
    t.recommendationLabel = QStringLiteral("Recommendation:");
    // The trailing space is intended: the earlier recording date is appended directly, and without
    // the space it would run into "since".
    t.progressTitle = QStringLiteral("Progress since ");
    // A complete title for an earlier assessment that has no recording date. Nothing follows it,
    // so it has no trailing space.
    t.progressTitleUndated = QStringLiteral("Progress since the earlier assessment");
    t.progressLede = QStringLiteral(
        "Each dimension as your practitioner scored it at the earlier assessment and in this one, "
        "with the change between the two.");
    t.thenLabel = QStringLiteral("Then");
    t.nowLabel = QStringLiteral("Now");
    t.levelsLabel = QStringLiteral("Brainwave and connectivity levels");
    t.progressNotesLabel = QStringLiteral("Progress notes");
    return t;
}

// Fills the same fields as makeEn, in the same order, which makes it easy to compare the two side
// by side. The strings are stored in logical (reading) order, whatever an editor shows on screen,
// so the space that ends a piece is its last character in memory although it appears at the left.
ReportWording makeAr() {
    ReportWording t;
    t.overviewTitle = QStringLiteral("نظرة عامة على تخطيط الدماغ الكمّي (QEEG):");
    t.overviewText = QStringLiteral(
        "حدّد تقييم تخطيط الدماغ الكمّي (QEEG) الأنماط الأساسية لنشاط الدماغ التي لوحظت أثناء "
        "التسجيل. وتقدّم النتائج الملخّصة أدناه نظرة عامة على نتائج التقييم، وقد رُوعيت إلى جانب "
        "تاريخك السريري والأعراض الحالية لديك عند إعداد برنامج التغذية الراجعة العصبية الخاص بك.");
    t.keyFindingsTitle = QStringLiteral("النتائج الرئيسية:");
    t.keyFindingsLede = QStringLiteral(
        "تلخّص النتائج التالية الأنماط الرئيسية لنشاط الدماغ التي حُدّدت خلال تقييم تخطيط الدماغ "
        "الكمّي الخاص بك. وتقدّم هذه الملاحظات نظرة عامة على الجوانب الأساسية التي قد تسهم في "
        "الأعراض الحالية لديك وفي أهدافك.");
    t.focusTitle = QStringLiteral("مجالات التركيز الأساسية:");
    t.focusLede = QStringLiteral(
        "حُدّدت المجالات التالية بوصفها محور التركيز الأساسي لبرنامج التغذية الراجعة العصبية المخصّص "
        "لك. وقد اختيرت هذه الأولويات لدعم أهدافك الفردية وتوجيه علاجك على مدار البرنامج.");
    t.brainTitle = QStringLiteral("فهم دماغك:");
    t.dashTitle = QStringLiteral("لوحة الأداء");
    t.dashLede = QStringLiteral(
        "ستة أبعاد للأداء المعرفي، يُقاس كل منها مقارنةً بنطاقه الأمثل ويُترجَم إلى ما يعنيه ذلك "
        "بالنسبة لك.");
    t.recsTitle = QStringLiteral("توصيات مخصّصة:");
    t.recsLede = QStringLiteral(
        "تسلّط التوصيات التالية الضوء على جوانب عملية يُنصح بالتركيز عليها إلى جانب برنامج التغذية "
        "الراجعة العصبية المخصّص لك.");
    t.summaryTitle = QStringLiteral("الملخّص:");
    t.benefitsTitle = QStringLiteral("الفوائد المحتملة:");
    t.treatmentTitle = QStringLiteral("توصيات العلاج المخصّصة:");
    t.treatmentText = QStringLiteral(
        "استنادًا إلى نتائج تخطيط الدماغ الكمّي وتاريخك السريري وأعراضك الحالية، أُوصي ببرنامج "
        "التغذية الراجعة العصبية التالي لدعم أهدافك الفردية. ومع تقدّم العلاج، قد يُعدَّل برنامجك "
        "لضمان بقائه ملائمًا لاحتياجاتك واستجابتك للتدريب.");
    t.programmeText = QStringLiteral(
        "أُوصي بمدة البرنامج التالية لإتاحة أفضل فرصة لتحقيق تحسّنات ملموسة ودائمة في وظائف الدماغ.");
    t.approachTitle = QStringLiteral("نهج التدريب الأولي");
    t.approachLede = QStringLiteral(
        "سيبدأ العلاج باستخدام النهج الموضّح أدناه لإرساء أساس متين قبل الانتقال إلى تدريب تغذية "
        "راجعة عصبية أكثر استهدافًا.");
    t.monitoringText = QStringLiteral(
        "ستتم متابعة تقدّمك على مدار برنامج التغذية الراجعة العصبية، وقد تُعدَّل خطتك العلاجية مع "
        "استجابة دماغك للتدريب. ولتحقيق أفضل النتائج، يُنصح عمومًا بإجراء جلسات التغذية الراجعة "
        "العصبية بمعدل 2–3 مرات أسبوعيًا، وقد يختلف ذلك بحسب احتياجاتك وأهدافك الفردية.");
    t.learningText = QStringLiteral(
        "التغذية الراجعة العصبية عملية تعلّم تدريجية، ويختلف التقدّم من شخص إلى آخر. وستستمر مواءمة "
        "خطتك العلاجية على مدار البرنامج لضمان تحقيق أفضل النتائج.");
    // The "**" pairs have to survive translation, here and in the disclaimer, because they are
    // what makes the lead-in bold. They enclose the Arabic lead-in together with its colon, as in
    // the English text.
    t.finalNote = QStringLiteral(
        "**ملاحظة أخيرة:** كل دماغ فريد بطبيعته، ولا يتطابق أي تقييمين لتخطيط الدماغ الكمّي. "
        "التغذية الراجعة العصبية عملية مخصّصة، وستُعدَّل خطتك العلاجية أثناء التدريب بناءً على تقدّمك "
        "وتغيّر أعراضك واستجابتك للجلسات. هذا التقرير سرّي ومخصّص حصريًا للعميل المذكور بالاسم.");
    t.disclaimer = QStringLiteral(
        "**إخلاء مسؤولية:** تقييم تخطيط الدماغ الكمّي ليس أداة تشخيصية، ولا ينبغي استخدامه لتشخيص "
        "أي حالة طبية أو عصبية أو نفسية. ويجب دائمًا تفسير النتائج جنبًا إلى جنب مع التاريخ السريري "
        "والأعراض الحالية والتقييم المهني.");
    t.noneSelected = QStringLiteral("لم يُحدَّد شيء.");
    t.patientHeading = QStringLiteral("معلومات المريض:");
    t.recordingHeading = QStringLiteral("معلومات التسجيل:");
    t.associatedLabel = QStringLiteral("يرتبط بما يلي:");
    t.influenceLabel = QStringLiteral("قد يؤثر في:");
    t.findingsLabel = QStringLiteral("النتائج:");
    t.evidenceLabel = QStringLiteral("دلائل تخطيط الدماغ");
    t.meaningLabel = QStringLiteral("ما قد يعنيه ذلك");
    t.recommendationLabel = QStringLiteral("التوصية:");
    // Ends with a space for the same reason as the English title. Since the text is in logical
    // order, a date appended to the end of the string is read after these words.
    t.progressTitle = QStringLiteral("التقدّم منذ ");
    t.progressTitleUndated = QStringLiteral("التقدّم منذ التقييم السابق");
    t.progressLede = QStringLiteral(
        "كل بُعد كما قيّمه أخصائيك في التقييم السابق وفي هذا التقييم، مع مقدار التغيّر بينهما.");
    t.thenLabel = QStringLiteral("سابقًا");
    t.nowLabel = QStringLiteral("حاليًا");
    t.levelsLabel = QStringLiteral("مستويات موجات الدماغ والترابط");
    t.progressNotesLabel = QStringLiteral("ملاحظات التقدّم");
    return t;
}

}  // namespace

// The texts are built on the first call and kept until the program ends. C++ guarantees that this
// initialisation runs once even if several threads arrive together. SectionKit stores the returned
// reference instead of a copy, so this must not become a reference to a local or temporary object.
const ReportWording& ReportWording::en() {
    static const ReportWording texts = makeEn();
    return texts;
}

// Built separately from the English texts, so a run that asks for one language does not construct
// the other.
const ReportWording& ReportWording::ar() {
    static const ReportWording texts = makeAr();
    return texts;
}
