#pragma once
// SectionFile: the one open issue data file, read the way the BASIC runtime
// reads a sequential file. Lines end at CR (an LF right after it belongs to
// the line end), byte 0 is dropped wherever it stands, and the file ends at
// its physical end or at its first Ctrl-Z, whichever comes first.
#include <string>

// Opens the DOS file `name` for reading as SectionFile; a missing file is the
// fatal "File not found". A SectionFile still open is closed first.
void OpenSectionFile(const std::string& name);
// Closes SectionFile if it is open.
void CloseSectionFile();
bool SectionFileIsOpen();

// True when no further character can be read.
bool SectionFileAtEnd();

// A whole line, nothing trimmed. An LF that does not end a line stays in it,
// and so does a CR right after such an LF. A read that starts at the end of
// the file is the fatal "Input past end of file".
std::string ReadSectionLine();
// The same into `line`, reusing its storage (the marker search reads every
// line of the file this way).
void ReadSectionLine(std::string& line);

// One comma- or line-separated item: quoted items keep commas and line ends;
// unquoted ones drop LFs (an LF CR pair vanishes), lose leading tabs and
// trailing blanks. A read that finds only blanks before the end of the file
// is the fatal "Input past end of file".
std::string ReadSectionItem();
