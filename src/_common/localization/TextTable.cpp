#include "_common/localization/TextTable.h"

#include <optional>

#include "_common/text/StrUtil.h"

namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kQuote = "\"";

std::string_view withoutLeading(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view withoutTrailing(std::string_view text, std::string_view characters) {
    return text.substr(0, text.find_last_not_of(characters) + 1);
}

std::string_view without(std::string_view text, std::string_view characters) {
    return withoutTrailing(withoutLeading(text, characters), characters);
}

std::string withLineFeeds(std::string_view text) {
    return StrUtil::ReplaceString(text, "\\n", "\n");
}

bool hasCommentMark(std::string_view line) {
    return line.find("/*") != npos || line.find("//") != npos || line.find("*/") != npos;
}

StrUtil::Fields csvFields(std::string_view line) {
    StrUtil::Fields fields = StrUtil::getTokens(line, ',');
    for (std::string& field : fields) field = StrUtil::Trim(field);
    return fields;
}

struct Columns {
    std::optional<std::size_t> english;
    std::optional<std::size_t> language;

    Columns(const StrUtil::Fields& header, std::string_view languageName) {
        for (std::size_t column = 1; column < header.size() && !language; ++column) {
            if (header[column] == "English") english = column;
            if (!languageName.empty() && header[column] == languageName) language = column;
        }
    }

    std::string_view textOf(const StrUtil::Fields& fields) const {
        for (const auto& column : {language, english}) {
            if (column && *column < fields.size()) return fields[*column];
        }
        return {};
    }
};

}  // namespace

void readLocalizedLines(std::string_view content, TextTable& table) {
    for (const std::string_view line : StrUtil::componentsSeparatedByString(content, '\n')) {
        const std::size_t equals = line.find('=');
        if (equals == npos || equals == 0 || hasCommentMark(line)) continue;

        // The format has a space before the "=", which is cut off unseen.
        const std::string_view key = without(without(line.substr(0, equals - 1), kBlanks), kQuote);
        std::string_view text = withoutLeading(without(line.substr(equals + 1), kBlanks), kQuote);
        text = withoutTrailing(withoutTrailing(text, ";"), kQuote);
        table[std::string(key)] = withLineFeeds(text);
    }
}

void readCsvTable(std::string_view content, std::string_view language, TextTable& table) {
    const StrUtil::Fields lines = StrUtil::componentsSeparatedByString(content, '\n');
    const Columns columns(csvFields(lines.front()), language);
    for (const std::string& line : std::span(lines).subspan(1)) {
        const StrUtil::Fields fields = csvFields(line);
        if (fields.size() < 2) return;

        std::string text = withLineFeeds(columns.textOf(fields));
        if (text.ends_with(kQuote)) text.pop_back();
        if (!text.empty()) table[fields.front()] = std::move(text);
    }
}
