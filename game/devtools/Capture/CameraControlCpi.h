#pragma once
// Cuts to and from the "thief coming" camera of a staged recording (key Z, or ChangeCam).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

class CameraControlCpi : public Engine::Component {
public:
	Engine::Handle<Engine::SceneObject> thiefComingCam;

	void ChangeCam();

protected:
	void Update(float dt) override;
};
