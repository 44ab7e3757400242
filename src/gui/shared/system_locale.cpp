/*
 * Fills the model's locale from a Qt locale. PatternFromQtFormat rewrites a Qt format run by run
 * into the model's pattern letters; LocaleFrom starts from the English locale and writes names,
 * formats, AM/PM texts and separators over it, so whatever Qt can't supply keeps a usable default.
 * The date separator is read from the finished short date pattern, which therefore has to be
 * settled first.
 */
#include "gui/shared/system_locale.h"

namespace gui {

namespace {

// Literal text in the model's patterns stands in double quotes.
void AppendLiteral(std::string& out, std::string_view text) {
    out.push_back('"');
    out.append(text);
    out.push_back('"');
}

} // namespace

std::string PatternFromQtFormat(const QString& format) {
    std::string out;
    const std::string text = format.toStdString();
    // Each pass takes one run of equal characters: "dd.MM.yyyy" is read as dd, a dot, MM, a dot
    // and yyyy, and gives "dd.mm.yyyy".
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        std::size_t run = 1;
        while (i + run < text.size() && text[i + run] == c)
            ++run;
        switch (c) {
        case '\'': {
            // Quoted literal text; '' is one quote.
            const auto close = text.find('\'', i + 1);
            // An unclosed quote makes all the rest literal. A closed one drops its quotes: "d 'de'
            // MMMM" gives d "de" mmmm.
            if (close == std::string::npos) {
                AppendLiteral(out, std::string_view(text).substr(i + 1));
                i = text.size();
            } else if (close == i + 1) {
                out += "\"'\"";
                i += 2;
            } else {
                AppendLiteral(out, std::string_view(text).substr(i + 1, close - i - 1));
                i = close + 1;
            }
            // This case has already moved i past the literal, so the run length counted above must
            // not be added.
            continue;
        }
        case 'M':
            out.append(run, 'm');
            break;
        case 'm':
            // The model uses m for months, so minutes become n. Longer runs are cut to two
            // letters, but the whole run is still consumed.
            out.append(std::min<std::size_t>(run, 2), 'n');
            break;
        case 'H':
            out.append(std::min<std::size_t>(run, 2), 'h');
            break;
        case 'A':
        case 'a':
            // "AP" is two different letters, so the run is 1 at this point and must grow by one to
            // take in the P: "h:mm AP" gives "h:nn ampm". A lone "a" stays at 1.
            out += "ampm";
            if (i + 1 < text.size() && (text[i + 1] == 'P' || text[i + 1] == 'p'))
                ++run;
            break;
        case 't':
            break;
        case 'd':
        case 'y':
        case 'h':
        case 's':
            out.append(run, c);
            break;
        case 'z':
            out.append(std::min<std::size_t>(run, 3), 'z');
            break;
        default:
            // A double quote would open a literal in the model's pattern, so it goes between
            // single quotes. Other letters are quoted so that they aren't read as pattern letters;
            // punctuation and spaces pass as they are.
            if (c == '"') {
                out.push_back('\'');
                out.append(run, c);
                out.push_back('\'');
            } else if (std::isalpha(static_cast<unsigned char>(c)))
                AppendLiteral(out, std::string(run, c));
            else
                out.append(run, c);
            break;
        }
        i += run;
    }
    // A dropped time zone leaves the space before it behind: "HH:mm:ss t" ends as "hh:nn:ss " and
    // loses that space here.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

core::Locale LocaleFrom(const QLocale& locale) {
    core::Locale result = core::Locale::English();
    for (int m = 1; m <= 12; ++m) {
        result.ShortMonthNames[m - 1] = locale.monthName(m, QLocale::ShortFormat).toStdString();
        result.LongMonthNames[m - 1] = locale.monthName(m, QLocale::LongFormat).toStdString();
    }
    for (int d = 0; d < 7; ++d) {
        const int qtDay = d == 0 ? 7 : d; // Qt counts Monday = 1 .. Sunday = 7
        result.ShortDayNames[d] = locale.dayName(qtDay, QLocale::ShortFormat).toStdString();
        result.LongDayNames[d] = locale.dayName(qtDay, QLocale::LongFormat).toStdString();
    }
    result.ShortDateFormat = PatternFromQtFormat(locale.dateFormat(QLocale::ShortFormat));
    // Short dates are written to and read back from files: keep them numeric, with the whole
    // year, so that no date changes its century on the way back.
    if (result.ShortDateFormat.find("mmm") != std::string::npos)
        result.ShortDateFormat = "yyyy-mm-dd";
    else if (result.ShortDateFormat.find("yyy") == std::string::npos) {
        // Only the run of y is replaced: "dd/mm/yy" becomes "dd/mm/yyyy". When the year comes
        // last, end is npos and the replacement runs to the end of the pattern.
        const auto year = result.ShortDateFormat.find('y');
        if (year != std::string::npos) {
            const auto end = result.ShortDateFormat.find_first_not_of('y', year);
            result.ShortDateFormat.replace(
                year, end == std::string::npos ? std::string::npos : end - year, "yyyy");
        }
    }
    result.LongDateFormat = PatternFromQtFormat(locale.dateFormat(QLocale::LongFormat));
    result.ShortTimeFormat = PatternFromQtFormat(locale.timeFormat(QLocale::ShortFormat));
    result.LongTimeFormat = PatternFromQtFormat(locale.timeFormat(QLocale::LongFormat));
    const std::string am = locale.amText().toStdString();
    const std::string pm = locale.pmText().toStdString();
    if (!am.empty())
        result.TimeAMString = am;
    if (!pm.empty())
        result.TimePMString = pm;

    // Separators the model keeps as single bytes; a multi-byte one keeps the English default.
    auto single = [](const QString& text, char fallback) {
        const QByteArray bytes = text.toUtf8();
        return bytes.size() == 1 ? bytes[0] : fallback;
    };
    result.DecimalSeparator = single(locale.decimalPoint(), '.');
    result.ThousandSeparator = single(locale.groupSeparator(), ',');
    // Searching the finished pattern rather than Qt's keeps separator and pattern in step: after
    // the switch to "yyyy-mm-dd" it is '-'.
    const QString shortDate = QString::fromStdString(result.ShortDateFormat);
    for (const QChar ch : shortDate) {
        if (!ch.isLetter() && ch != '\'') {
            result.DateSeparator = single(QString(ch), '/');
            break;
        }
    }
    const QString shortTime = locale.timeFormat(QLocale::ShortFormat);
    for (const QChar ch : shortTime) {
        // Spaces are skipped as well, since "AP h:mm" would otherwise give the space and not the
        // colon.
        if (!ch.isLetter() && ch != ' ' && ch != '\'') {
            result.TimeSeparator = single(QString(ch), ':');
            break;
        }
    }
    return result;
}

core::Locale SystemLocale() {
    return LocaleFrom(QLocale::system());
}

} // namespace gui
