#pragma once

// The language of a preview or an exported PDF. The form itself is always English.
enum class ReportLang { en, ar };
