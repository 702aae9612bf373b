// How a layered button asks its owner to compose the window's picture again.
#pragma once

class CLayeredButton;

class IRenderListener {
public:
    virtual ~IRenderListener() = default;
    // A button's picture changed; true when the owner's composition succeeded.
    virtual bool OnRenderRequest(CLayeredButton* button) = 0;
};
