#pragma once

#include "exchange/cranefilereader.h"
#include "exchange/cranestore.h"

class TFormWait;

// Steps that the import frame and both version readers share.

// A reader for the working database's unit that keeps the wait window painted.
cCraneFileReader ImportReader(TFormWait* wait);
// Says why a file cannot be read, with the place in it.
void ShowFileProblem(const QString& fileName, const TFileProblem& problem);
// Stores what one version's reader gathered, or says why it cannot; whether a crane was stored.
bool StoreReading(const TCraneReading& reading, const QString& fileName, TFormWait* wait, TFileLayout layout);
// Reads the file and stores what the reader of one version takes from it.
bool ReadAndStore(const QString& fileName, TFormWait* wait, TCraneReading TCraneFileContent::*version);
