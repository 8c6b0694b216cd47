#pragma once
// RFC 4180 text: records of fields, quoted with '"' when a field holds a comma, a quote or a line
// break, quotes doubled inside. Written with CR LF; read with CR LF or LF line ends and an
// optional UTF-8 byte-order mark, as spreadsheets save it.

#include <string>
#include <vector>

struct tCsvRecord {
    std::vector<std::string> Fields;
    int Line = 0;  // the line the record starts on, from 1
};

// Splits text into records; an empty last line ends the text, not a record. False with error set
// for a quote that is never closed or a quote inside a field that did not start with one.
bool ParseCsv(const std::string& text, std::vector<tCsvRecord>& records, std::string& error);

// ParseCsv for a table that starts with its header row: false, with the problem added to
// problems, when the text cannot be read or is empty.
bool ParseCsvTable(const std::string& text, std::vector<tCsvRecord>& records,
                   std::vector<std::string>& problems);

// One record with its CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

// The position of a header (compared ignoring ASCII case and surrounding blanks), or -1.
int CsvColumn(const std::vector<std::string>& header, const std::string& name);

// True when every field of the record is empty (spreadsheets leave such rows at the end).
bool CsvRecordIsEmpty(const tCsvRecord& record);

// "line N: text" for the report of a record.
std::string CsvProblem(const tCsvRecord& record, const std::string& text);

// The field of a column with surrounding blanks removed; empty for column -1 or a short record.
std::string CsvCell(const tCsvRecord& record, int column);
