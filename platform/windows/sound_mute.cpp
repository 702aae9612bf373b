// The client's sound on Windows: the browser control plays inside this process, so the process's own audio session
// is muted on every output device. Streams the control opens later join that session, muted with it.
#include "platform/ours/sound.h"

#include "platform/com.h"

#include <audioclient.h>
#include <audiopolicy.h>
#include <mmdeviceapi.h>

namespace {

bool g_muted = false;

// A COM reference that releases itself.
template <typename T>
class Held {
public:
    Held() = default;
    ~Held()
    {
        if (pointer_) pointer_->Release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

    T** Out() { return &pointer_; }
    void** OutVoid() { return reinterpret_cast<void**>(&pointer_); }
    T* operator->() const { return pointer_; }

private:
    T* pointer_ = nullptr;
};

// The session of this process alone (GUID_NULL, not shared across processes) on one device.
bool MuteSessionOn(IMMDevice* device, bool muted)
{
    Held<IAudioSessionManager> sessions;
    Held<ISimpleAudioVolume> volume;
    return SUCCEEDED(device->Activate(__uuidof(IAudioSessionManager), CLSCTX_INPROC_SERVER, nullptr,
                                      sessions.OutVoid())) &&
           SUCCEEDED(sessions->GetSimpleAudioVolume(&GUID_NULL, FALSE, volume.Out())) &&
           SUCCEEDED(volume->SetMute(muted ? TRUE : FALSE, nullptr));
}

bool MuteSessionOnEveryDevice(bool muted)
{
    Held<IMMDeviceEnumerator> enumerator;
    Held<IMMDeviceCollection> devices;
    UINT count = 0;
    if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                __uuidof(IMMDeviceEnumerator), enumerator.OutVoid())) ||
        FAILED(enumerator->EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE, devices.Out())) ||
        FAILED(devices->GetCount(&count))) {
        return false;
    }
    bool all = true;
    for (UINT i = 0; i < count; ++i) {
        Held<IMMDevice> device;
        all = SUCCEEDED(devices->Item(i, device.Out())) && MuteSessionOn(device.operator->(), muted) && all;
    }
    return all;
}

}  // namespace

// With no output device there is nothing to hear, and the choice still holds.
bool MuteClientSound(bool muted)
{
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const bool done = MuteSessionOnEveryDevice(muted);
    if (SUCCEEDED(com)) CoUninitialize();
    if (done) g_muted = muted;
    return done;
}

bool IsClientSoundMuted() { return g_muted; }
