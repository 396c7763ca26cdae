#pragma once

#include "platform/scene/scene_object.h"

namespace od {

/// Carries the printed document from the printer's tray to the manager's desk.
class DocumentManager : public Component {
public:
    static inline Handle<DocumentManager> instance;

    Handle<SceneObject> handDocument;
    /// Holds the picked document's copy during its flight.
    Handle<SceneObject> parent;
    Handle<SceneObject> printerDocument;
    Handle<SceneObject> managersDeskDocumentParent;
    Handle<SceneObject> managersDeskDocument;

    void PickDocument();
    void DropDocument();

private:
    void onCreate() override;
};

} // namespace od
