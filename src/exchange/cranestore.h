#pragma once

class sqlite_db;

// Deletes a crane with its load charts, telescope states, load rows and hook blocks, as one step:
// inside a transaction it nests as a savepoint. Whether every row went.
bool DeleteCraneRows(sqlite_db& db, int id);
