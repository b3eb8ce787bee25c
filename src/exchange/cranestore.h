#pragma once

#include "crane/ckran.h"

#include <vector>

class TFormWait;
class sqlite_db;
struct TCraneValues;

// Where a file holds its values, so that a refusal can name one as the file has it: FileVersion 2 in
// attributes, FileVersion 1 in elements.
enum class TFileLayout { Attributes, Elements };

// The store step of an import: the crane with its load charts and hook blocks as one transaction,
// after the manufacturer lookup and the duplicate question. Whether the crane was stored.
bool StoreCrane(TFormWait* wait, const TCraneValues& values, const std::vector<cKran::TDBLoad>& loads,
                const std::vector<cKran::THookData>& hooks, TFileLayout layout = TFileLayout::Attributes);

// Deletes a crane with its load charts, telescope states, load rows and hook blocks, as one step:
// inside a transaction it nests as a savepoint. Whether every row went.
bool DeleteCraneRows(sqlite_db& db, int id);
