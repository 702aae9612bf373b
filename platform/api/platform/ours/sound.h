// Ours, not the Windows API: the sound of every page the client shows, muted or heard, all at once.
#pragma once

// Mutes or unmutes the client's sound, for the pages shown now and those shown later; false when the system
// refused.
bool MuteClientSound(bool muted);
// Whether the client's sound is muted now.
bool IsClientSoundMuted();
