#pragma once

#include "crane/ckran.h"

#include <vector>

class TFormWait;
class sqlite_db;
struct TCraneValues;

// The store step of an import: the crane with its load charts and hook blocks as one transaction,
// after the manufacturer lookup and the duplicate question. Whether the crane was stored.
bool StoreCrane(TFormWait* wait, const TCraneValues& values, const std::vector<cKran::TDBLoad>& loads,
                const std::vector<cKran::THookData>& hooks);

// Deletes a crane with its load charts, telescope states, load rows and hook blocks, as one step:
// inside a transaction it nests as a savepoint. Whether every row went.
bool DeleteCraneRows(sqlite_db& db, int id);
