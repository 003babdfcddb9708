// The working copies of the current profile that the tasks and the engine
// calls read: its type, names, single/double flag, coating thickness and the
// geometry work record of its type.
#pragma once

// Copies CurrentProfile into CurrentProfileType, CurrentBaseName,
// CurrentProfileName, CurrentSingleDouble, CurrentTcoat, CurrentKeyInp and
// the geometry work record of its type (GeomLippedChannel for a lipped
// channel, GeomDoubleLippedChannel for two back to back, …). An unknown
// profile copies no geometry.
void ApplyCurrentProfile();
