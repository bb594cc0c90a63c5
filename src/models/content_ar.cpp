/*
 * Supplies the Arabic wording of a report, as lookup tables and as functions that build sentences
 * and labels. The tables are keyed by the English texts and short keys of content.cpp, not by
 * position, so a report's choice is first resolved to its English entry and then translated by it.
 * Where arabicOr, dimTierAr or the phrase functions find no entry, they fall back to the English
 * text, so a missed key shows as English within an Arabic page. Sentences use the same
 * double-asterisk emphasis as the English ones, and the region phrase reuses joinPhrases with
 * Arabic punctuation.
 */
#include "models/content_ar.h"

#include <QStringList>

// Keyed by Band::name. A QHash has no fixed order, so walk kBands when the bands must appear in
// sequence and look up the Arabic here. The hashes are filled during static initialisation, whose
// order across source files the language leaves open, so static initialisers elsewhere must not
// read them.
const QHash<QString, QString> kBandNamesAr = {
    {QStringLiteral("Delta"), QStringLiteral("دلتا")},
    {QStringLiteral("Theta"), QStringLiteral("ثيتا")},
    {QStringLiteral("Alpha"), QStringLiteral("ألفا")},
    {QStringLiteral("Beta"), QStringLiteral("بيتا")},
    {QStringLiteral("High Beta"), QStringLiteral("بيتا المرتفعة")},
};

// Arabic for Band::associated, but keyed by the band's name. Editing the English description
// therefore does not break the lookup, and nothing signals that this text has to follow.
const QHash<QString, QString> kBandRolesAr = {
    {QStringLiteral("Delta"), QStringLiteral("النوم العميق والاستشفاء والتعافي")},
    {QStringLiteral("Theta"), QStringLiteral("الاسترخاء والتعلّم والذاكرة والإبداع")},
    {QStringLiteral("Alpha"), QStringLiteral("الهدوء والوعي المسترخي")},
    {QStringLiteral("Beta"), QStringLiteral("التركيز والتفكير وحل المشكلات")},
    {QStringLiteral("High Beta"), QStringLiteral("اليقظة الشديدة والجهد الذهني المرتفع")},
};

// Arabic for Band::influences, again found by the band's name and not by the English text.
const QHash<QString, QString> kBandEffectsAr = {
    {QStringLiteral("Delta"), QStringLiteral("اليقظة والانتباه والمعالجة الذهنية")},
    {QStringLiteral("Theta"), QStringLiteral("التركيز ومعالجة المعلومات")},
    {QStringLiteral("Alpha"), QStringLiteral("الاسترخاء والانتباه وتنظيم نشاط الدماغ")},
    {QStringLiteral("Beta"), QStringLiteral("الانتباه والكفاءة الذهنية والتركيز")},
    {QStringLiteral("High Beta"), QStringLiteral("تنظيم التوتر والشد الذهني")},
};

// Keyed by Connectivity::key, so the English titles can change without touching these entries.
const QHash<QString, QString> kLinkTitlesAr = {
    {QStringLiteral("conn"), QStringLiteral("الترابط الوظيفي")},
    {QStringLiteral("asym"), QStringLiteral("عدم تماثل السعة")},
    {QStringLiteral("phase"), QStringLiteral("تأخر الطور")},
};

// Uses the same short keys as the titles; a new kind needs an entry in both tables and in the two
// option tables.
const QHash<QString, QString> kLinkDescsAr = {
    {QStringLiteral("conn"),
     QStringLiteral("يقيس مدى فعالية تواصل مناطق الدماغ المختلفة فيما بينها.")},
    {QStringLiteral("asym"),
     QStringLiteral("ما إذا كان الجانبان الأيسر والأيمن من الدماغ يعملان بطريقة متوازنة.")},
    {QStringLiteral("phase"),
     QStringLiteral("مدى كفاءة توقيت انتقال المعلومات بين مناطق الدماغ المختلفة.")},
};

// Option words in the form they need inside connSentenceAr: the "conn" and "phase" words are in
// the accusative to agree with the noun before them, and the "asym" words are phrases meaning "on
// the left side" and the like. kLinkLevelWordsAr holds the same options as words that stand alone;
// the two are not interchangeable. The outer key is the kind, the inner one the option as spelled
// in kLinkKinds.
const QHash<QString, QHash<QString, QString>> kLinkOptionsAr = {
    {QStringLiteral("conn"),
     {
         {QStringLiteral("increased"), QStringLiteral("متزايدًا")},
         {QStringLiteral("reduced"), QStringLiteral("منخفضًا")},
         {QStringLiteral("mixed"), QStringLiteral("متباينًا")},
     }},
    {QStringLiteral("asym"),
     {
         {QStringLiteral("left"), QStringLiteral("في الجانب الأيسر")},
         {QStringLiteral("right"), QStringLiteral("في الجانب الأيمن")},
         {QStringLiteral("bilateral"), QStringLiteral("في كلا الجانبين")},
     }},
    {QStringLiteral("phase"),
     {
         {QStringLiteral("normal"), QStringLiteral("طبيعيًا")},
         {QStringLiteral("delayed"), QStringLiteral("متأخرًا")},
         {QStringLiteral("altered"), QStringLiteral("متغيّرًا")},
     }},
};

// Keyed by the region's title, not by its phrase: "Bilateral" is found, "bilateral regions" is
// not. One Arabic text serves where English has two, so it must read well both alone and inside a
// sentence.
const QHash<QString, QString> kRegionsAr = {
    {QStringLiteral("Frontal Regions"), QStringLiteral("المناطق الجبهية")},
    {QStringLiteral("Central Regions"), QStringLiteral("المناطق المركزية")},
    {QStringLiteral("Temporal Regions"), QStringLiteral("المناطق الصدغية")},
    {QStringLiteral("Parietal Regions"), QStringLiteral("المناطق الجدارية")},
    {QStringLiteral("Occipital Regions"), QStringLiteral("المناطق القذالية")},
    {QStringLiteral("Left Hemisphere"), QStringLiteral("نصف الكرة المخية الأيسر")},
    {QStringLiteral("Right Hemisphere"), QStringLiteral("نصف الكرة المخية الأيمن")},
    {QStringLiteral("Bilateral"), QStringLiteral("مناطق في كلا الجانبين")},
    {QStringLiteral("Diffuse / Widespread"), QStringLiteral("مناطق واسعة الانتشار")},
};

// The key is the complete English finding. A changed letter on either side breaks the pair without
// any error at build time.
const QHash<QString, QString> kKeyFindingsAr = {
    {QStringLiteral("Brainwave Dysregulation"), QStringLiteral("اختلال تنظيم الموجات الدماغية")},
    {QStringLiteral("Altered Brain Communication"),
     QStringLiteral("تغيّر في التواصل بين مناطق الدماغ")},
    {QStringLiteral("Reduced Cognitive Efficiency"), QStringLiteral("انخفاض الكفاءة المعرفية")},
    {QStringLiteral("Reduced Attention & Focus"), QStringLiteral("انخفاض الانتباه والتركيز")},
    {QStringLiteral("Mental Fatigue"), QStringLiteral("الإجهاد الذهني")},
    {QStringLiteral("Increased Stress Response"), QStringLiteral("ازدياد الاستجابة للتوتر")},
    {QStringLiteral("Reduced Emotional Regulation"),
     QStringLiteral("انخفاض القدرة على التنظيم الانفعالي")},
    {QStringLiteral("Sleep Dysregulation"), QStringLiteral("اضطراب تنظيم النوم")},
    {QStringLiteral("Reduced Recovery Capacity"), QStringLiteral("انخفاض القدرة على التعافي")},
    {QStringLiteral("Reduced Mental Energy"), QStringLiteral("انخفاض الطاقة الذهنية")},
};

// Some of these titles also occur as recommendation titles or dimension names, which have tables
// of their own. A new translation of "Stress Regulation", for instance, must be made in three
// places to stay consistent.
const QHash<QString, QString> kFocusAreasAr = {
    {QStringLiteral("Brainwave Regulation"), QStringLiteral("تنظيم الموجات الدماغية")},
    {QStringLiteral("Brain Communication"), QStringLiteral("التواصل بين مناطق الدماغ")},
    {QStringLiteral("Attention & Focus"), QStringLiteral("الانتباه والتركيز")},
    {QStringLiteral("Cognitive Efficiency"), QStringLiteral("الكفاءة المعرفية")},
    {QStringLiteral("Memory Function"), QStringLiteral("وظائف الذاكرة")},
    {QStringLiteral("Emotional Regulation"), QStringLiteral("التنظيم الانفعالي")},
    {QStringLiteral("Stress Regulation"), QStringLiteral("تنظيم التوتر")},
    {QStringLiteral("Nervous System Regulation"), QStringLiteral("تنظيم الجهاز العصبي")},
    {QStringLiteral("Sleep & Recovery"), QStringLiteral("النوم والتعافي")},
    {QStringLiteral("Mental Energy"), QStringLiteral("الطاقة الذهنية")},
    {QStringLiteral("Performance Optimisation"), QStringLiteral("تحسين الأداء")},
};

// Keys must equal the entries of kBenefits, which begin with a capital and continue in lower case,
// unlike the title case of the findings and focus areas.
const QHash<QString, QString> kBenefitsAr = {
    {QStringLiteral("Improved attention & focus"), QStringLiteral("تحسّن الانتباه والتركيز")},
    {QStringLiteral("Improved emotional regulation"), QStringLiteral("تحسّن التنظيم الانفعالي")},
    {QStringLiteral("Better stress management"), QStringLiteral("إدارة أفضل للتوتر")},
    {QStringLiteral("Improved sleep"), QStringLiteral("تحسّن النوم")},
    {QStringLiteral("Increased mental energy"), QStringLiteral("زيادة الطاقة الذهنية")},
    {QStringLiteral("Improved resilience"), QStringLiteral("تحسّن المرونة النفسية")},
    {QStringLiteral("Increased cognitive endurance"), QStringLiteral("زيادة التحمّل المعرفي")},
    {QStringLiteral("Peak cognitive performance"), QStringLiteral("أداء معرفي في أعلى مستوياته")},
    {QStringLiteral("Improved recovery"), QStringLiteral("تحسّن التعافي")},
};

// Holds "Cognitive Efficiency", while kDimNamesAr has "Cognitive Efficiency & Flexibility";
// looking up one table's title in the other would miss for that entry.
const QHash<QString, QString> kRecTitlesAr = {
    {QStringLiteral("Mental Energy"), QStringLiteral("الطاقة الذهنية")},
    {QStringLiteral("Attention & Focus"), QStringLiteral("الانتباه والتركيز")},
    {QStringLiteral("Cognitive Efficiency"), QStringLiteral("الكفاءة المعرفية")},
    {QStringLiteral("Stress Regulation"), QStringLiteral("تنظيم التوتر")},
    {QStringLiteral("Recovery Capacity"), QStringLiteral("القدرة على التعافي")},
    {QStringLiteral("Decision Making"), QStringLiteral("اتخاذ القرارات")},
};

// Here the full English sentence is the key, final full stop included. A recommendation whose text
// differs from kRecommendations in a single character has no entry, and arabicOr then returns that
// text untranslated.
const QHash<QString, QString> kRecTextsAr = {
    {QStringLiteral("Prioritise rest, recovery and energy management."),
     QStringLiteral("امنح الأولوية للراحة والتعافي وإدارة الطاقة.")},
    {QStringLiteral("Reduce distractions and build consistent focus habits."),
     QStringLiteral("قلّل المشتتات وابنِ عادات تركيز ثابتة.")},
    {QStringLiteral("Challenge the brain with varied cognitive activities."),
     QStringLiteral("تحدَّ الدماغ بأنشطة معرفية متنوعة.")},
    {QStringLiteral("Incorporate daily stress-management techniques."),
     QStringLiteral("أدرج أساليب يومية لإدارة التوتر.")},
    {QStringLiteral("Support recovery through good sleep and healthy routines."),
     QStringLiteral("ادعم التعافي من خلال نوم جيد وروتين صحي.")},
    {QStringLiteral("Use structured planning to support clear decision-making."),
     QStringLiteral("استخدم تخطيطًا منظّمًا لدعم وضوح اتخاذ القرارات.")},
};

// The Arabic names already contain the word for "approach", which the English names lack, so text
// placed around a name should not add it again.
const QHash<QString, QString> kApproachNamesAr = {
    {QStringLiteral("Calming"), QStringLiteral("النهج المهدّئ")},
    {QStringLiteral("Stabilising"), QStringLiteral("النهج المُثبّت")},
    {QStringLiteral("Calming & Stabilising"), QStringLiteral("النهج المهدّئ والمُثبّت")},
};

// Keyed by the approach's short name, unlike kRecTextsAr, so pass Approach::name and not
// Approach::text. As in the English table, the space at the end of a piece separates it from the
// next literal.
const QHash<QString, QString> kApproachTextsAr = {
    {QStringLiteral("Calming"),
     QStringLiteral("سيبدأ العلاج بنهج مهدّئ لدعم تنظيم الجهاز العصبي وتعزيز الاسترخاء وإرساء أساس "
                    "مستقر قبل الانتقال إلى تدريب أكثر استهدافًا.")},
    {QStringLiteral("Stabilising"),
     QStringLiteral("سيبدأ العلاج بنهج مُثبّت لتحسين تنظيم نشاط الدماغ وتقوية التواصل بين مناطق "
                    "الدماغ قبل الانتقال إلى تدريب أكثر استهدافًا.")},
    {QStringLiteral("Calming & Stabilising"),
     QStringLiteral("سيبدأ العلاج بالجمع بين النهجين المهدّئ والمُثبّت لدعم تنظيم الجهاز العصبي "
                    "وتحسين التواصل بين مناطق الدماغ قبل الانتقال إلى تدريب أكثر استهدافًا.")},
};

// These are the same names that open the outer entries of kDimTiersAr. Renaming a dimension means
// changing both, or its title and its wording would fall back to English separately.
const QHash<QString, QString> kDimNamesAr = {
    {QStringLiteral("Mental Energy"), QStringLiteral("الطاقة الذهنية")},
    {QStringLiteral("Attention & Focus"), QStringLiteral("الانتباه والتركيز")},
    {QStringLiteral("Cognitive Efficiency & Flexibility"),
     QStringLiteral("الكفاءة والمرونة المعرفية")},
    {QStringLiteral("Stress Regulation"), QStringLiteral("تنظيم التوتر")},
    {QStringLiteral("Recovery Capacity"), QStringLiteral("القدرة على التعافي")},
    {QStringLiteral("Decision Making"), QStringLiteral("اتخاذ القرارات")},
};

// Two levels of keys: the dimension's name, then "lo", "mid" or "hi" as tierKey spells them. The
// value is a DimTier filled by position with the statement, the recommendation and three meanings,
// in the order of the English blocks so that the meanings correspond line by line. dimTierAr is
// the way in; it also handles a missing entry at either level.
const QHash<QString, QHash<QString, DimTier>> kDimTiersAr = {
    {QStringLiteral("Mental Energy"),
     {
         {QStringLiteral("lo"),
          {QStringLiteral("يبدو أن الدماغ يعتمد أنماط معالجة أبطأ من المتوقع أثناء اليقظة."),
           QStringLiteral("امنح الأولوية لبروتوكولات التغذية الراجعة العصبية الموجّهة للتعافي إلى "
                          "جانب الراحة وإدارة الطاقة."),
           {QStringLiteral("ضبابية ذهنية وإجهاد ذهني"),
            QStringLiteral("انخفاض الحدّة الذهنية تحت الضغط"),
            QStringLiteral("الحاجة إلى جهد أكبر في التفكير المركّب")}}},
         {QStringLiteral("mid"),
          {QStringLiteral("الطاقة الذهنية متوفرة عمومًا لكنها قد تتذبذب خلال اليوم."),
           QStringLiteral(
               "ادعم ثبات الطاقة من خلال تنظيم الإيقاع اليومي وروتين النوم والتدريب الموجّه."),
           {QStringLiteral("انخفاض الطاقة أثناء المهام الطويلة"),
            QStringLiteral("فقدان الحدّة الذهنية أحيانًا"),
            QStringLiteral("الحاجة إلى جهد أكبر في أواخر اليوم")}}},
         {QStringLiteral("hi"),
          {QStringLiteral("تبدو الطاقة الذهنية مدعومة جيدًا ومتوفرة باستمرار."),
           QStringLiteral("حافظ على الروتين الحالي وعزّز ما يعمل جيدًا بالفعل."),
           {QStringLiteral("يقظة مستمرة على مدار اليوم"), QStringLiteral("قدرة على جهد ذهني مطوّل"),
            QStringLiteral("احتياطات متاحة عند ازدياد المتطلبات")}}},
     }},
    {QStringLiteral("Attention & Focus"),
     {
         {QStringLiteral("lo"),
          {QStringLiteral(
               "قد تتطلب أنظمة الانتباه جهدًا أكبر من المتوقع لتأسيس التركيز والحفاظ عليه."),
           QStringLiteral("حسّن الكفاءة العصبية من خلال التدريب الموجّه وبيئة أقل تشتيتًا."),
           {QStringLiteral("ازدياد التشتت عند التعب"),
            QStringLiteral("صعوبة في الحفاظ على التركيز"),
            QStringLiteral("انخفاض التحمّل المعرفي")}}},
         {QStringLiteral("mid"),
          {QStringLiteral(
               "التركيز متاح عمومًا لكنه قد يتطلب جهدًا أكبر للاستمرار في المهام الطويلة."),
           QStringLiteral("ابنِ عادات تركيز ثابتة ودرّب الانتباه المستمر في فترات قصيرة منتظمة."),
           {QStringLiteral("شرود الانتباه في الأعمال المتكررة"),
            QStringLiteral("بطء استعادة التركيز بعد المقاطعة"),
            QStringLiteral("تفاوت الأداء مع التعب")}}},
         {QStringLiteral("hi"),
          {QStringLiteral("يبدو الانتباه والتركيز منظّمين جيدًا عبر مختلف المتطلبات."),
           QStringLiteral("حافظ على عادات التركيز الحالية واحمِها في فترات الضغط المرتفع."),
           {QStringLiteral("تأسيس التركيز بسرعة"), QStringLiteral("استمرار التركيز مع مرور الوقت"),
            QStringLiteral("مقاومة للمشتتات المعتادة")}}},
     }},
    {QStringLiteral("Cognitive Efficiency & Flexibility"),
     {
         {QStringLiteral("lo"),
          {QStringLiteral("قد لا تنتقل المعلومات عبر الشبكات العصبية بالكفاءة المتوقعة."),
           QStringLiteral(
               "استهدف كفاءة الشبكات العصبية وتوقيت التواصل من خلال التغذية الراجعة العصبية."),
           {QStringLiteral("بطء في التنقل بين المهام"),
            QStringLiteral("انخفاض القدرة على التكيّف تحت الضغط"),
            QStringLiteral("جهد أكبر أثناء القرارات المركّبة")}}},
         {QStringLiteral("mid"),
          {QStringLiteral(
               "المعالجة فعّالة عمومًا، غير أن القدرة على التكيّف قد تنخفض عند ازدياد المتطلبات."),
           QStringLiteral("تحدَّ الدماغ بأنشطة معرفية متنوعة لبناء المرونة."),
           {QStringLiteral("التنقل بين المهام يتطلب جهدًا أكبر عند الانشغال"),
            QStringLiteral("صعوبة أحيانًا في تغيير الأسلوب"),
            QStringLiteral("انخفاض الكفاءة مع ازدياد العبء")}}},
         {QStringLiteral("hi"),
          {QStringLiteral("يبدو أن المعلومات تُعالَج ويُتكيَّف معها بكفاءة عبر السياقات المختلفة."),
           QStringLiteral("حافظ على التنوع المعرفي للحفاظ على المرونة الحالية."),
           {QStringLiteral("تنقل سريع بين المهام"), QStringLiteral("أسلوب متكيّف تحت الضغط"),
            QStringLiteral("تعامل فعّال مع المواد المركّبة")}}},
     }},
    {QStringLiteral("Stress Regulation"),
     {
         {QStringLiteral("lo"),
          {QStringLiteral("تبدو قدرة الدماغ على تنظيم التوتر منخفضة."),
           QStringLiteral("أدرج أساليب يومية لإدارة التوتر إلى جانب التدريب الموجّه لتنظيم النشاط."),
           {QStringLiteral("الشعور بالاستنزاف مع نهاية اليوم"),
            QStringLiteral("انخفاض المرونة تجاه الانتكاسات"),
            QStringLiteral("جهد متزايد للحفاظ على الأداء")}}},
         {QStringLiteral("mid"),
          {QStringLiteral("تنظيم التوتر سليم عمومًا لكنه قد يُختبر أثناء الضغط المستمر."),
           QStringLiteral("ابنِ عادات تهدئة يومية وراقب العبء التراكمي."),
           {QStringLiteral("بطء في استعادة الهدوء بعد المواقف الضاغطة"),
            QStringLiteral("تفاوت التوازن الانفعالي مع التعب"),
            QStringLiteral("التعافي من الضغط يستغرق وقتًا أطول")}}},
         {QStringLiteral("hi"),
          {QStringLiteral("يبدو تنظيم التوتر مدعومًا جيدًا ومستقرًا."),
           QStringLiteral("حافظ على أساليب إدارة التوتر الحالية."),
           {QStringLiteral("استعادة الهدوء بسرعة بعد الضغط"),
            QStringLiteral("الحفاظ على التوازن الانفعالي تحت العبء"),
            QStringLiteral("مرونة جيدة تجاه متطلبات الحياة اليومية")}}},
     }},
    {QStringLiteral("Recovery Capacity"),
     {
         {QStringLiteral("lo"),
          {QStringLiteral("قد لا يتعافى الجهاز العصبي بكفاءة بين فترات الجهد."),
           QStringLiteral("قيّم عادات النوم والتعافي إلى جانب التغذية الراجعة العصبية."),
           {QStringLiteral("تقلبات في الطاقة خلال اليوم"),
            QStringLiteral("بطء التعافي بعد الفترات الضاغطة"),
            QStringLiteral("خطر أكبر للإنهاك")}}},
         {QStringLiteral("mid"),
          {QStringLiteral("يحدث التعافي لكنه قد يكون أبطأ من المتوقع بعد الجهد المستمر."),
           QStringLiteral("ادعم التعافي من خلال نوم منتظم وراحة منظّمة."),
           {QStringLiteral("تعب متبقٍ بعد الفترات المزدحمة"), QStringLiteral("تفاوت جودة النوم"),
            QStringLiteral("الحاجة إلى وقت أطول للاسترخاء")}}},
         {QStringLiteral("hi"),
          {QStringLiteral("يبدو التعافي بين فترات الجهد الذهني والبدني فعّالًا."),
           QStringLiteral("حافظ على روتين النوم والتعافي الحالي."),
           {QStringLiteral("أنماط نوم مجدِّدة للنشاط"),
            QStringLiteral("عودة سريعة إلى المستوى الطبيعي بعد الجهد"),
            QStringLiteral("تحمّل جيد للفترات المتطلِّبة")}}},
     }},
    {QStringLiteral("Decision Making"),
     {
         {QStringLiteral("lo"),
          {QStringLiteral("قد يتطلب اتخاذ القرارات جهدًا أكبر، لا سيما تحت العبء أو التعب."),
           QStringLiteral("استخدم أطر تخطيط منظّمة لتقليل عبء اتخاذ القرارات."),
           {QStringLiteral("تردد في الخيارات المركّبة"), QStringLiteral("انخفاض الوضوح عند التعب"),
            QStringLiteral("جهد أكبر في الموازنة بين الخيارات")}}},
         {QStringLiteral("mid"),
          {QStringLiteral("اتخاذ القرارات مدعوم جيدًا عمومًا، وقد يتفاوت مع العبء المعرفي والتعب."),
           QStringLiteral("استخدم تخطيطًا منظّمًا لدعم وضوح القرارات عند ازدياد العبء."),
           {QStringLiteral("انخفاض الوضوح في أواخر اليوم"),
            QStringLiteral("الحاجة إلى مزيد من التروّي عند الانشغال"),
            QStringLiteral("تفاوت الثقة مع مستوى الطاقة")}}},
         {QStringLiteral("hi"),
          {QStringLiteral("تبدو قدرات التخطيط والتحليل الأساسية سليمة."),
           QStringLiteral("حافظ على هذه القدرات وعزّز الوصول المستمر إليها."),
           {QStringLiteral("القدرة على تقييم المواقف منطقيًا"),
            QStringLiteral("التفكير الاستراتيجي متاح باستمرار"),
            QStringLiteral("قدرة سليمة على التخطيط والتنفيذ")}}},
     }},
};

// Keyed by the result of tierKey, not by the English label. The tier colours are not repeated
// here; they come from tierMeta in either language.
const QHash<QString, QString> kTierLabelsAr = {
    {QStringLiteral("lo"), QStringLiteral("نتيجة مهمة")},
    {QStringLiteral("mid"), QStringLiteral("مجال للتحسين")},
    {QStringLiteral("hi"), QStringLiteral("النطاق الأمثل")},
};

// The levels as words that stand alone. bandSentenceAr does not read this table but has its own
// literals, so a change of wording here does not reach the sentences.
const QHash<QString, QString> kBandLevelWordsAr = {
    {QStringLiteral("Increased"), QStringLiteral("متزايد")},
    {QStringLiteral("Reduced"), QStringLiteral("منخفض")},
    {QStringLiteral("Within normal limits"), QStringLiteral("ضمن الحدود الطبيعية")},
};

// The options as words that stand alone, without the case endings and prepositions of
// kLinkOptionsAr. For "asym" and "left" this gives "the left side", where the sentence table has
// "on the left side".
const QHash<QString, QHash<QString, QString>> kLinkLevelWordsAr = {
    {QStringLiteral("conn"),
     {
         {QStringLiteral("increased"), QStringLiteral("متزايد")},
         {QStringLiteral("reduced"), QStringLiteral("منخفض")},
         {QStringLiteral("mixed"), QStringLiteral("متباين")},
     }},
    {QStringLiteral("asym"),
     {
         {QStringLiteral("left"), QStringLiteral("الجانب الأيسر")},
         {QStringLiteral("right"), QStringLiteral("الجانب الأيمن")},
         {QStringLiteral("bilateral"), QStringLiteral("كلا الجانبين")},
     }},
    {QStringLiteral("phase"),
     {
         {QStringLiteral("normal"), QStringLiteral("طبيعي")},
         {QStringLiteral("delayed"), QStringLiteral("متأخر")},
         {QStringLiteral("altered"), QStringLiteral("متغيّر")},
     }},
};

// Translates the stored English option for display; the stored value itself stays English.
const QHash<QString, QString> kGenderAr = {
    {QStringLiteral("Female"), QStringLiteral("أنثى")},
    {QStringLiteral("Male"), QStringLiteral("ذكر")},
};

// Right and left are in the feminine, agreeing with the Arabic word for hand in the label of this
// field. They would be wrong for a masculine noun such as "side", so do not reuse them for
// kLinkKinds.
const QHash<QString, QString> kHandAr = {
    {QStringLiteral("Right"), QStringLiteral("اليمنى")},
    {QStringLiteral("Left"), QStringLiteral("اليسرى")},
    {QStringLiteral("Ambidextrous"), QStringLiteral("كلتا اليدين")},
};

// The words are in the dual, because they describe two eyes and stand beside the dual label
// "العينان".
const QHash<QString, QString> kEyesAr = {
    {QStringLiteral("Closed"), QStringLiteral("مغلقتان")},
    {QStringLiteral("Open"), QStringLiteral("مفتوحتان")},
    {QStringLiteral("Closed and Open"), QStringLiteral("مغلقتان ومفتوحتان")},
};

// The abbreviation QEEG stays in Latin letters inside the Arabic text, so these strings mix
// writing directions and depend on the renderer's bidirectional layout.
const QHash<QString, QString> kAssessAr = {
    {QStringLiteral("Initial QEEG"), QStringLiteral("تقييم QEEG أولي")},
    {QStringLiteral("Follow-up QEEG"), QStringLiteral("تقييم QEEG للمتابعة")},
    {QStringLiteral("Final QEEG"), QStringLiteral("تقييم QEEG نهائي")},
};

// The keys are field labels that no table in content.cpp lists, so they have to match the label
// texts used by whoever looks them up.
const QHash<QString, QString> kPatientLabelsAr = {
    {QStringLiteral("Name"), QStringLiteral("الاسم")},
    {QStringLiteral("Age"), QStringLiteral("العمر")},
    {QStringLiteral("Gender"), QStringLiteral("الجنس")},
    {QStringLiteral("Handedness"), QStringLiteral("اليد المفضّلة")},
    {QStringLiteral("Eyes"), QStringLiteral("العينان")},
    {QStringLiteral("Date"), QStringLiteral("التاريخ")},
    {QStringLiteral("Assessment"), QStringLiteral("التقييم")},
};

// Two entries cover the four default slots, whose labels repeat in pairs. A label with other
// wording has no entry here, and arabicOr would show it as typed.
const QHash<QString, QString> kMapLabelsAr = {
    {QStringLiteral("EO: Eyes Open"), QStringLiteral("العينان مفتوحتان (EO)")},
    {QStringLiteral("EC: Eyes Closed"), QStringLiteral("العينان مغلقتان (EC)")},
};

// Gives the English text itself as the default of the lookup, so a miss returns the input and not
// an empty string. With kGenderAr, "Male" gives "ذكر", while a text that is not in the table comes
// back unchanged. Matching is exact, including case and spaces. The lookup does not insert the
// missing key.
QString arabicOr(const QHash<QString, QString>& table, const QString& english) {
    return table.value(english, english);
}

// Looks up the dimension's name, then the tier's key. Fallback is for the whole tier: if either is
// missing, statement, recommendation and meanings all come from the English dimension, so one
// block does not mix languages. "Decision Making" with Tier::hi finds the outer entry, then "hi",
// and returns the Arabic text about intact planning skills.
DimTier dimTierAr(const Dimension& dimension, Tier tier) {
    // constFind gives access to the inner table in place, where value() would return it by value
    // and leave a miss looking like an empty table.
    const auto tiers = kDimTiersAr.constFind(dimension.name);
    // An end iterator must not be dereferenced, so both lookups are checked before their result is
    // used.
    if (tiers != kDimTiersAr.constEnd()) {
        const auto found = tiers->constFind(tierKey(tier));
        if (found != tiers->constEnd()) {
            return *found;
        }
    }
    // Reached from a miss at either level.
    return dimension.tier(tier);
}

// The Arabic counterpart of regionPhraseEn, with the same order, the same repeats and the same
// dash for an empty list.
QString regionPhraseAr(const QVector<Region>& regions) {
    QStringList phrases;
    for (const Region& region : regions) {
        // Looks up by title but falls back to the phrase, since that is the form that reads well
        // within a sentence. An unknown region thus appears as its English phrase among the Arabic
        // ones.
        phrases << kRegionsAr.value(region.title, region.phrase);
    }
    // The conjunction has a space before it and none after, because the Arabic "و" is written
    // joined to the word that follows. Adding a space would split them. The separator is the
    // Arabic comma, not the Latin one.
    return joinPhrases(phrases, QStringLiteral("، "), QStringLiteral(" و"));
}

// Checks the normal level first, the reverse of the English function's order, with the same
// outcome for the three known levels. They differ for any other text: English inserts it as given,
// while here a dash takes its place. "Reduced" with Frontal Regions gives "نشاط **منخفض**، يشمل
// بشكل رئيسي **المناطق الجبهية**."
QString bandSentenceAr(const QString& level, const QVector<Region>& regions) {
    const QString phrase = regionPhraseAr(regions);
    if (level == kBandLevels[2]) {
        // A normal finding without regions drops the clause about location, which would otherwise
        // show just the dash for an empty list.
        if (regions.isEmpty()) {
            return QStringLiteral("النشاط **ضمن الحدود الطبيعية**.");
        }
        return QStringLiteral("النشاط **ضمن الحدود الطبيعية** عبر **") + phrase +
               QStringLiteral("**.");
    }
    // Stays in place when the level is neither increased nor reduced, so that no English word ends
    // up in the sentence.
    QString word = QStringLiteral("—");
    // The level arrives as its English text, so it is compared with kBandLevels and not with an
    // Arabic word.
    if (level == kBandLevels[0]) {
        word = QStringLiteral("متزايد");
    } else if (level == kBandLevels[1]) {
        word = QStringLiteral("منخفض");
    }
    return QStringLiteral("نشاط **") + word + QStringLiteral("**، يشمل بشكل رئيسي **") + phrase +
           QStringLiteral("**.");
}

// The caller passes the English key and option but a phrase already in Arabic, normally from
// regionPhraseAr; the phrase is inserted without translation. For "conn" and "reduced" the word
// becomes "منخفضًا", placed in bold after the noun for communication.
QString connSentenceAr(const QString& key, const QString& option, const QString& phrase) {
    // Two lookups in one: an unknown kind yields an empty inner table, and the second lookup then
    // returns the option itself. An unknown option of a known kind ends the same way, as the
    // English word.
    const QString word = kLinkOptionsAr.value(key).value(option, option);
    if (key == QLatin1String("conn")) {
        return QStringLiteral("أظهر تحليل الترابط الوظيفي تواصلًا **") + word +
               QStringLiteral("** بين مناطق الدماغ المحدّدة، مع نتائج تشمل **") + phrase +
               QStringLiteral("**.");
    }
    // The word follows the mention of the two hemispheres here, which is why the "asym" options
    // are written as "on the left side" and not as adjectives.
    if (key == QLatin1String("asym")) {
        return QStringLiteral("أظهر تحليل عدم تماثل السعة فروقًا بين نصفي الكرة المخية **") + word +
               QStringLiteral("** تشمل **") + phrase + QStringLiteral("**.");
    }
    // As in connSentenceEn, this is the wording for "phase" and for any key not matched above, so
    // a new kind needs a branch in both functions.
    return QStringLiteral("أظهر تحليل تأخر الطور توقيتًا **") + word +
           QStringLiteral("** للتواصل بين مناطق الدماغ المحدّدة، مع نتائج تشمل **") + phrase +
           QStringLiteral("**.");
}

// Arabic counts with different noun forms. One and two are expressed by words without a digit, 3
// to 10 take the plural and larger numbers the singular: 5 gives "5 جلسات" and 20 gives "20 جلسة".
// Zero and negative numbers also reach the last form.
QString sessionLabelAr(int n) {
    if (n == 1) {
        return QStringLiteral("جلسة واحدة");
    }
    // Arabic has a dual form that already says "two", so adding the number would say it twice.
    if (n == 2) {
        return QStringLiteral("جلستان");
    }
    // Both ends are included: 3 and 10 take the plural, 11 goes on to the singular below.
    if (n >= 3 && n <= 10) {
        return QString::number(n) + QStringLiteral(" جلسات");
    }
    return QString::number(n) + QStringLiteral(" جلسة");
}

// QString::number writes the digits 0 to 9 whatever the locale, as in the session labels, so
// numbers look alike across the report. Page 2 of 3 gives "صفحة 2 من 3". The numbers are not
// compared, so the caller must pass a page counted from 1 and a matching total.
QString pageLabelAr(int page, int total) {
    return QStringLiteral("صفحة ") + QString::number(page) + QStringLiteral(" من ") +
           QString::number(total);
}

// Changes just the unit and keeps the digits and the dash: "8–12 Hz" becomes "8–12 هرتز". A text
// without " Hz" comes back as it was.
QString bandHzAr(const QString& range) {
    // replace() changes the string it is called on, and range is const, so it works on a temporary
    // copy and leaves the entry in kBands untouched.
    return QString(range).replace(QStringLiteral(" Hz"), QStringLiteral(" هرتز"));
}
