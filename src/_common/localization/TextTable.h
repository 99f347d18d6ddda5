#pragma once

#include <map>
#include <string>
#include <string_view>

/// Texts by key.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// Adds the lines of the form `"key" = "text";`. A line with a comment mark anywhere is passed over.
void readLocalizedLines(std::string_view content, TextTable& table);

/// Adds a table whose first line names the languages and whose first column holds the keys. Texts
/// come from the column `language`, or from "English" on lines that lack it; empty ones change nothing.
/// The first line with fewer than two fields ends the table.
void readCsvTable(std::string_view content, std::string_view language, TextTable& table);
