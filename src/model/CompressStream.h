#pragma once
// The compressed-file container as the file readers and writers use it.

#include "compress/Stream.h"

// Compresses source (from its current position) into dest with the LZH method. On a failure
// with showErrors set, error -8 with the failure's text is shown and the result is false.
bool CompressStream(TMemoryStream& source, TStream& dest, bool showErrors);

// Decompresses the container read from source into dest. On a failure with showErrors set,
// error -17 with the failure's text is shown and the result is false; with showErrors cleared
// the failure is swallowed and the result stays true, but dest is left empty so that the
// caller's magic check rejects it. A header whose size the input could not possibly expand to
// counts as a failure and is refused before anything is decoded.
bool DecompressStream(TStream& source, TMemoryStream& dest, bool showErrors);

// The writers' guard: compresses payload (from position 0) into container, decodes the result
// in memory and compares it with the payload. False after showing error -8 when compression
// fails or the container does not decode to the payload; then container must not be written.
bool CompressChecked(TMemoryStream& payload, TMemoryStream& container);
