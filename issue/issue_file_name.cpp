/*
 * Builds an issue data file's name from its number: 12 gives TARV12.DAT.
 */
#include "issue/issue_file_name.h"

std::string IssueFileName(std::int16_t fileNumber) {
    return "TARV" + std::to_string(fileNumber) + ".DAT";
}
