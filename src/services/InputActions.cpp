/*
 * Turns an input map embedded as JSON into an engine asset and hands out its actions by enum value
 * instead of by name. The constructor parses the text, finds the Player and UI maps and fills one
 * pointer array for each, indexed by PlayerAction and UIAction. The accessors and the enable and
 * disable calls read those pointers through Live, which throws once Dispose has cleared them. The
 * map and action pointers are raw pointers to objects found through the asset, so they are used
 * only while this object still holds it.
 */
#include "services/InputActions.h"

#include <stdexcept>

namespace game {

namespace {

// Names in the order of PlayerAction and UIAction.
constexpr const char* PlayerActionNames[] = {
    "Move", "MoveKeyboard", "MoveKeyboardP2", "Action", "ActionP2", "Run", "RunP2", "Backflip1", "Backflip1P2",
    "Backflip2", "Backflip2P2", "Reset", "ResetP2", "Location", "LocationP2", "ToggleCamera", "LowGravity", "SloMo",
    "Back", "Click", "ZoomIn", "ZoomOut"};
// The position of a name is what ties it to an enumerator: Navigate stands at index 0 and Menu at
// index 10. Swapping two names still compiles and passes the size check below, but Get would then
// return the other action. "Click" also appears among the Player names; the two do not collide,
// because each array is looked up in its own map.
constexpr const char* UIActionNames[] = {
    "Navigate", "Submit", "Cancel", "Point", "Click", "RightClick", "MiddleClick", "ScrollWheel",
    "TrackedDevicePosition", "TrackedDeviceOrientation", "Menu"};
// Count stands after the last action, so it equals the number of actions, here 22. The
// constructor's loop runs over the pointer array and not over the names, so the two lengths must
// agree. An action added to the enum without a name here stops the build at this line, and so does
// a name without an enumerator.
static_assert(std::size(PlayerActionNames) == static_cast<size_t>(InputActions::PlayerAction::Count));
// The same check for the 11 UI names. Both checks compare lengths only, so neither sees a wrong
// order or a misspelt name; a name that is absent from the JSON comes to light at run time, when
// the constructor looks it up.
static_assert(std::size(UIActionNames) == static_cast<size_t>(InputActions::UIAction::Count));

// A binding refers to its action by text, so renaming an action means changing its bindings and
// its entry in the name array too. A composite such as WSAD is followed by its parts, which belong
// to it by position, so keep them together. The groups field ties a binding to the control scheme
// with the same bindingGroup. The raw string needs its json delimiter: a path such as
// Keyboard/#(F) ends in a parenthesis and a quote, which would close a raw string without one.
constexpr std::string_view ActionText = R"json(
{
    "version": 1,
    "name": "InputActions",
    "maps": [
        {
            "name": "Player",
            "id": "855092dc-67a2-506e-8e12-10a16cb202b0",
            "actions": [
                {"name": "Move", "type": "Value", "id": "9c2811a4-3179-55cc-8e7b-aa2bbafe2df7", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "MoveKeyboard", "type": "Value", "id": "4dfd0485-73cd-5bc4-8e27-f199e9c1786f", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "MoveKeyboardP2", "type": "Value", "id": "85734a7a-0aa7-597f-ba83-0df41ce377a7", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "Action", "type": "Button", "id": "a7c8d488-95d1-53a2-87b1-2536f593413e", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "ActionP2", "type": "Button", "id": "86fdfd85-b9b6-5770-ae7f-c4400c9134a4", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Run", "type": "Button", "id": "a4ecb149-3901-5b77-b625-9f612d92e640", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "RunP2", "type": "Button", "id": "bacd2267-a3df-516d-a869-a9ed5b65f37e", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Backflip1", "type": "Button", "id": "671cd824-13a1-5cc1-91f3-650f8743d703", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Backflip1P2", "type": "Button", "id": "bdb069cd-668d-5568-a5dc-bd911f7b5268", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Backflip2", "type": "Button", "id": "65b36164-3244-5a68-9f5c-f7d6f701000d", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Backflip2P2", "type": "Button", "id": "a89ebd75-a5cf-581e-b7fc-8b56a346b979", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Reset", "type": "Button", "id": "9f5d9e30-9fa0-5b5c-8b78-c18d5560b40f", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "ResetP2", "type": "Button", "id": "4876e9e6-b959-5e00-a8aa-29e96ce2753e", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Location", "type": "Button", "id": "993985b6-cfab-59f4-82f4-f8ffc9684296", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "LocationP2", "type": "Button", "id": "814227e2-9d8a-583d-8778-9431ed690210", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "ToggleCamera", "type": "Button", "id": "650490b4-0038-52c3-b737-01da0e094949", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "LowGravity", "type": "Button", "id": "e8da473d-b1cb-5ea7-81b0-fde897b38390", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "SloMo", "type": "Button", "id": "41d4598b-453f-530f-8405-47b120d0af94", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Back", "type": "Button", "id": "1103ea03-c957-529c-bc0f-250cfe7069b1", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Click", "type": "Button", "id": "45a9bb7f-47e7-5c47-a532-7ea7af88dccb", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "ZoomIn", "type": "Button", "id": "fa03e8f0-1625-52a5-aefd-beda9cce1f89", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "ZoomOut", "type": "Button", "id": "4859538e-e9fe-54ea-98a1-102614a7bce0", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false}
            ],
            "bindings": [
                {"name": "", "id": "d91f9e57-0ef5-562a-a895-c8655f3a9320", "path": "<Gamepad>/leftStick", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Move", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "7458f3c1-3780-5f27-8adb-c51d2e9cef6f", "path": "<XRController>/{Primary2DAxis}", "interactions": "", "processors": "", "groups": "XR", "action": "Move", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "7d519241-0135-5b19-ba87-5f300d6d0ce7", "path": "<Gamepad>/buttonSouth", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Action", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "d35fe02b-cca7-55f6-93db-2397bc122b7e", "path": "<XRController>/secondaryButton", "interactions": "", "processors": "", "groups": "XR", "action": "Action", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "2ab86e5f-2f34-51d1-a90c-a864e985c9e4", "path": "<Keyboard>/space", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Action", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "7e1ca5f5-5c88-515b-bace-7081ffd30fc8", "path": "*/{Back}", "interactions": "", "processors": "", "groups": "Touch", "action": "Back", "isComposite": false, "isPartOfComposite": false},
                {"name": "WSAD", "id": "4fde8f32-fbd7-5d56-a769-d49ab39505b5", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "MoveKeyboard", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "e67cea81-1e27-5c00-8f62-00e54c965ae9", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKeyboard", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "898478bf-498b-5ced-b2c8-0c6add1e6b48", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKeyboard", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "96b2ecd1-760e-535a-9638-d9d4b77f9d3a", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKeyboard", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "2094d3ad-3eb9-5035-ba66-0091b7307e19", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKeyboard", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "fcc56c6f-eb44-5b35-a508-4f73f865c49d", "path": "<Joystick>/stick", "interactions": "", "processors": "", "groups": "Joystick", "action": "MoveKeyboard", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "f478b7dd-5168-570f-858e-b0a4b5b9b78e", "path": "<Keyboard>/1", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Backflip1", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "34c163b6-aee7-5240-8421-6e4725c46963", "path": "<Gamepad>/leftShoulder", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Backflip1", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "b250c1c4-1ee3-50ba-a042-5ebec9a8d272", "path": "<Keyboard>/2", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Backflip2", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "f48e3374-4f36-5d99-982f-7f943115cba2", "path": "<Gamepad>/rightShoulder", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Backflip2", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "544c6861-4a82-5fe9-9887-c7f0728bb0b1", "path": "<Keyboard>/leftShift", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Run", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "ca3b03f1-472e-5f0a-b75e-e8cbcb08e0fc", "path": "<Gamepad>/buttonWest", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Run", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "e4eefafa-6ff2-5db0-a6e1-833d4c37fcfe", "path": "<Keyboard>/#(F)", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Location", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "7c1aebb9-1238-5480-8d99-2700f6143351", "path": "<Gamepad>/dpad/down", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Location", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "02c62e72-9027-5ad8-9e46-e55ddba7b2c9", "path": "<Gamepad>/leftStickPress", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Location", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "c2ab434b-c4bd-5e15-b4fa-be3697c8bb5b", "path": "<Keyboard>/#(R)", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Reset", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "6953cc10-a063-5fec-9113-d8eff0b4eb61", "path": "<Gamepad>/dpad/up", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Reset", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "9c525b53-f4b7-5117-a624-66a08866bfd6", "path": "<Keyboard>/#(V)", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "ToggleCamera", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "1d906661-63fa-5673-9dfb-5ea6ca134c7a", "path": "<Gamepad>/buttonNorth", "interactions": "", "processors": "", "groups": "Gamepad", "action": "ToggleCamera", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "d7dd9b1e-c96d-52be-b675-4a515deb7789", "path": "<Keyboard>/#(4)", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "SloMo", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "715dde27-ac76-5760-9266-fa16281f5298", "path": "<Gamepad>/rightTrigger", "interactions": "", "processors": "", "groups": "Gamepad", "action": "SloMo", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "bfd18b7b-2546-52f6-b432-b9c3ee2df25f", "path": "<Keyboard>/#(3)", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "LowGravity", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "4de1e21c-317b-54b0-9166-e7b196a84cce", "path": "<Gamepad>/leftTrigger", "interactions": "", "processors": "", "groups": "Gamepad", "action": "LowGravity", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "9ee63f74-5540-5853-9d59-85c630924598", "path": "<Mouse>/leftButton", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Click", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "f8be4a71-bedb-52b8-8ef1-f6ef83160b59", "path": "<Touchscreen>/touch*/Press", "interactions": "", "processors": "", "groups": "Touch", "action": "Click", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "56c044c6-a621-5e72-aecf-d26df5827585", "path": "<Gamepad>/rightStick/up", "interactions": "", "processors": "", "groups": "Gamepad", "action": "ZoomIn", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "5c86ec2e-bc5e-5f10-a495-83d3452069c4", "path": "<Keyboard>/#(=)", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "ZoomIn", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "9183a8a6-523f-52da-83a8-569ecae1779b", "path": "<Gamepad>/rightStick/down", "interactions": "", "processors": "", "groups": "Gamepad", "action": "ZoomOut", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "74c39eed-9f23-5c6e-a16e-6cfbd5308842", "path": "<Keyboard>/#(-)", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "ZoomOut", "isComposite": false, "isPartOfComposite": false},
                {"name": "Arrows", "id": "9aa5c625-5d6c-5ecc-8c98-154ef5ff5600", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "MoveKeyboardP2", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "cfea5423-bb92-5c05-97c3-41ee0496ac7b", "path": "<Keyboard>/upArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKeyboardP2", "isComposite": false, "isPartOfComposite": true},
                {"name": "up", "id": "30c4a75c-b3ac-5419-97c7-d8efefed652c", "path": "<Keyboard>/numpad8", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKeyboardP2", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "d4ef2bdd-e612-574e-8ef0-0d4e65527f8b", "path": "<Keyboard>/downArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKeyboardP2", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "90478e60-ab94-5054-b75c-46071242d8ae", "path": "<Keyboard>/numpad2", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKeyboardP2", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "c978a68f-81a4-517a-973a-43fedf383777", "path": "<Keyboard>/leftArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKeyboardP2", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "91431670-c8ba-59ae-b4e1-c51105d7475c", "path": "<Keyboard>/numpad4", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKeyboardP2", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "df9f9cc5-01dd-5d32-bdc0-f953b7734901", "path": "<Keyboard>/rightArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKeyboardP2", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "320d79ed-9f1f-5d41-a338-eaebfd2466e0", "path": "<Keyboard>/numpad6", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MoveKeyboardP2", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "2dcd012f-633a-5132-b7a6-931648b6bd5f", "path": "<Keyboard>/enter", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "ActionP2", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "3d3b6cba-7e6c-5d61-b490-b22764f294c5", "path": "<Keyboard>/numpadEnter", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "ActionP2", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "4662e66c-dbc6-57eb-8dd9-88adedfe7161", "path": "<Keyboard>/rightCtrl", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "ActionP2", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "35b3eb4b-a066-5684-9f78-4979f0804373", "path": "<Keyboard>/rightShift", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "RunP2", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "c0994013-b337-5315-8a6d-74c10a6b0e57", "path": "<Keyboard>/leftBracket", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Backflip1P2", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "0f9d179c-036e-5e38-9acd-95eca36ad0b7", "path": "<Keyboard>/rightBracket", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Backflip2P2", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "8ed14394-9e20-5850-8bae-06a97335ed7d", "path": "<Keyboard>/p", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "ResetP2", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "ec81d5cd-2d57-5dc6-8ca3-01b9711399b9", "path": "<Keyboard>/semicolon", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "LocationP2", "isComposite": false, "isPartOfComposite": false}
            ]
        },
        {
            "name": "UI",
            "id": "9812cd5e-b772-50e4-938c-6b6a450ab9ea",
            "actions": [
                {"name": "Navigate", "type": "PassThrough", "id": "844dd099-af69-5eef-bb7b-133dab67dbfa", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Submit", "type": "Button", "id": "d1ca3f79-ef2a-56cf-9873-23b4088e01a5", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Cancel", "type": "Button", "id": "ee4156c4-5f80-50b8-8038-0a3ab9a83894", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Point", "type": "PassThrough", "id": "cdd6c99c-85b9-5322-975e-cd5e0414faf8", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "Click", "type": "PassThrough", "id": "4d34b983-0e3f-50d7-a9c4-2f476ec94514", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": true},
                {"name": "RightClick", "type": "PassThrough", "id": "8676ef41-20cd-5785-8a2a-f36f7d75651d", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "MiddleClick", "type": "PassThrough", "id": "566beaaa-20e0-56e2-8d9b-9dd515cbd6ff", "expectedControlType": "Button", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "ScrollWheel", "type": "PassThrough", "id": "86400a49-00f9-55b7-884a-6c36203f8e79", "expectedControlType": "Vector2", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "TrackedDevicePosition", "type": "PassThrough", "id": "abfe75ee-d2dc-56ce-a989-41962e473139", "expectedControlType": "Vector3", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "TrackedDeviceOrientation", "type": "PassThrough", "id": "62b1273a-a81c-521c-bceb-891970acd69d", "expectedControlType": "Quaternion", "processors": "", "interactions": "", "initialStateCheck": false},
                {"name": "Menu", "type": "Button", "id": "f1bb8099-fd1d-5271-9b47-f4f9079598eb", "expectedControlType": "", "processors": "", "interactions": "", "initialStateCheck": false}
            ],
            "bindings": [
                {"name": "Gamepad", "id": "0f820e57-b22c-5480-8a7d-f3fedaebc7e4", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Navigate", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "ece88b01-1e73-545a-b632-273043c87ac7", "path": "<Gamepad>/leftStick/up", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "up", "id": "c4b60ffc-8813-5ef1-96b8-8c63f1d3ab7c", "path": "<Gamepad>/rightStick/up", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "0d583529-858d-56ef-927d-d920f7d98d5d", "path": "<Gamepad>/leftStick/down", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "74653bc4-7bc2-5de6-b703-8c4dbb275fcc", "path": "<Gamepad>/rightStick/down", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "fb869478-ba26-57ab-907b-751e0429da2d", "path": "<Gamepad>/leftStick/left", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "3e655aba-b913-52d3-9e68-c542739ed50c", "path": "<Gamepad>/rightStick/left", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "ada5ad37-1075-51c1-a727-efe36b46b174", "path": "<Gamepad>/leftStick/right", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "adfb6bbb-34d4-5573-92f1-fdf34585909a", "path": "<Gamepad>/rightStick/right", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "b41e1b80-8316-5318-b3e5-4ade533bc6c5", "path": "<Gamepad>/dpad", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Navigate", "isComposite": false, "isPartOfComposite": false},
                {"name": "Joystick", "id": "603f4984-6dd4-595b-ac88-da81127f3db6", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Navigate", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "fddde5db-28b1-5f19-9a52-d70246fbb24f", "path": "<Joystick>/stick/up", "interactions": "", "processors": "", "groups": "Joystick", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "96516d68-de3d-5a68-8190-8d91cb435267", "path": "<Joystick>/stick/down", "interactions": "", "processors": "", "groups": "Joystick", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "7716a6cf-b56b-5e59-b8ff-fd8f9778cf66", "path": "<Joystick>/stick/left", "interactions": "", "processors": "", "groups": "Joystick", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "447f83bf-0cf7-50a2-99c3-9a9730c8a20b", "path": "<Joystick>/stick/right", "interactions": "", "processors": "", "groups": "Joystick", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "Keyboard", "id": "6e94d566-7413-5cfe-b93f-bfbd1750b945", "path": "2DVector", "interactions": "", "processors": "", "groups": "", "action": "Navigate", "isComposite": true, "isPartOfComposite": false},
                {"name": "up", "id": "239b173e-43b1-507e-8c35-888e6408c0ec", "path": "<Keyboard>/w", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "up", "id": "66fb55e8-cf5c-5240-8ecf-f353ac47cbbe", "path": "<Keyboard>/upArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "df3fa899-8be6-568c-b499-e79619d2c502", "path": "<Keyboard>/s", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "down", "id": "9a850256-be0e-5cb7-b088-c17d76efac3f", "path": "<Keyboard>/downArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "86edaa44-cd31-5ea6-9f36-02ae7b45e105", "path": "<Keyboard>/a", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "left", "id": "bbabd289-8aa6-534f-9518-484203b91d27", "path": "<Keyboard>/leftArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "f362b67d-c6e8-5fbd-979b-3aa45ad60e28", "path": "<Keyboard>/d", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "right", "id": "0179be82-adc2-5ba4-9e9b-373cea37e5cc", "path": "<Keyboard>/rightArrow", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Navigate", "isComposite": false, "isPartOfComposite": true},
                {"name": "", "id": "2198c38f-8afc-5afd-a240-a5636b71099a", "path": "*/{Submit}", "interactions": "", "processors": "", "groups": "Keyboard&Mouse;Gamepad;Touch;Joystick;XR", "action": "Submit", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "35505488-5f1b-54ec-aae2-c808cbd94c99", "path": "<Keyboard>/space", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Submit", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "fccdc380-94c5-5471-903d-67d8933b84af", "path": "*/{Cancel}", "interactions": "", "processors": "", "groups": "Keyboard&Mouse;Gamepad;Touch;Joystick;XR", "action": "Cancel", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "0cca050f-1cc4-5689-b1a7-bbc54cbf0e1d", "path": "<Mouse>/position", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Point", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "90d3c9d7-bc15-5f4e-964b-f75b45f48dba", "path": "<Pen>/position", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Point", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "0d0b8142-c437-5132-8354-d09e64f54d08", "path": "<Touchscreen>/touch*/position", "interactions": "", "processors": "", "groups": "Touch", "action": "Point", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "b175d804-4c2c-570d-b3b1-ddb096330079", "path": "<Mouse>/leftButton", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Click", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "492b1946-d9fc-5a01-9024-ea03e2b3c3f6", "path": "<Pen>/tip", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Click", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "23cbd319-aa26-5362-ab06-b7bb213d2406", "path": "<Touchscreen>/touch*/press", "interactions": "", "processors": "", "groups": "Touch", "action": "Click", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "73569012-c17b-5df7-ab2c-aadd0282df13", "path": "<XRController>/trigger", "interactions": "", "processors": "", "groups": "XR", "action": "Click", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "2e9b5561-15c4-5ac4-9c3b-2ae6dcb35663", "path": "<Mouse>/scroll", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "ScrollWheel", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "127349e9-de0b-5c60-9d25-3aa0d78ab1e8", "path": "<Mouse>/rightButton", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "RightClick", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "989fbf0e-42b6-5604-9e67-753be9f5464b", "path": "<Mouse>/middleButton", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "MiddleClick", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "ebae72d2-6fa5-5d2b-81d3-01ff578cd126", "path": "<XRController>/devicePosition", "interactions": "", "processors": "", "groups": "XR", "action": "TrackedDevicePosition", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "1364ea21-e035-5505-9c95-9d615f266911", "path": "<XRController>/deviceRotation", "interactions": "", "processors": "", "groups": "XR", "action": "TrackedDeviceOrientation", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "e3421be8-7ad0-5290-b12d-9bd20a098dc0", "path": "<Gamepad>/start", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Menu", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "1738db28-25df-5090-ae91-6b0811181e26", "path": "<Keyboard>/escape", "interactions": "", "processors": "", "groups": "Keyboard&Mouse", "action": "Menu", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "2d11846d-741c-57e9-b5f3-9f0b7dc81669", "path": "<Touchscreen>/{Back}", "interactions": "", "processors": "", "groups": "Touch", "action": "Menu", "isComposite": false, "isPartOfComposite": false},
                {"name": "", "id": "c7a29e2f-51bd-52a8-9545-bbafe2dee335", "path": "<Gamepad>/select", "interactions": "", "processors": "", "groups": "Gamepad", "action": "Menu", "isComposite": false, "isPartOfComposite": false}
            ]
        }
    ],
    "controlSchemes": [
        {
            "name": "Keyboard&Mouse",
            "bindingGroup": "Keyboard&Mouse",
            "devices": [
                {"devicePath": "<Keyboard>", "isOptional": false, "isOR": false},
                {"devicePath": "<Mouse>", "isOptional": false, "isOR": false}
            ]
        },
        {
            "name": "Gamepad",
            "bindingGroup": "Gamepad",
            "devices": [
                {"devicePath": "<Gamepad>", "isOptional": false, "isOR": false}
            ]
        },
        {
            "name": "Touch",
            "bindingGroup": "Touch",
            "devices": [
                {"devicePath": "<Touchscreen>", "isOptional": false, "isOR": false}
            ]
        },
        {
            "name": "Joystick",
            "bindingGroup": "Joystick",
            "devices": [
                {"devicePath": "<Joystick>", "isOptional": false, "isOR": false}
            ]
        },
        {
            "name": "XR",
            "bindingGroup": "XR",
            "devices": [
                {"devicePath": "<XRController>", "isOptional": false, "isOR": false}
            ]
        }
    ]
}
)json";

// The object, or std::logic_error when Dispose cleared it.
template <class T>
T& Live(T* object) {
    // Turns a use after Dispose into an exception at the call, where dereferencing the null
    // pointer would be undefined behaviour. The test covers the pointers kept in InputActions and
    // nothing more: a reference to an action that a caller took before Dispose does not pass
    // through here again, so callers should fetch actions anew instead of holding them across
    // Dispose.
    if (!object) throw std::logic_error("InputActions used after Dispose");
    return *object;
}

}  // namespace

// The asset is created in the initializer list because the body starts searching it at once. All
// searches by name happen here, so a later Get costs one array index and one null test and
// compares no strings. The constructor makes no Enable call; the owner does that through Enable
// for the whole asset or through the accessors for one map.
InputActions::InputActions() : _asset(engine::InputActionAsset::FromJson(ActionText)) {
    // Must come before the loop, which searches inside this map. The name has to match the map's
    // "name" field in the JSON text.
    _player = _asset->FindActionMap("Player", true);
    // For i = 3 the name is "Action", and the action found goes into slot 3, where Get reads it
    // for the enumerator with the value 3. The search runs in the Player map and not in the whole
    // asset, because "Click" exists in both maps: slot 19 must hold the Player one, which is bound
    // to the left mouse button and to touch.
    for (size_t i = 0; i < _playerActions.size(); ++i) _playerActions[i] = _player->FindAction(PlayerActionNames[i], true);
    // Found by name, so the order of the two maps in the JSON does not matter.
    _ui = _asset->FindActionMap("UI", true);
    // Works like the Player loop, on the other map. For i = 4 the name "Click" gives the UI
    // action, which is also bound to the pen tip and the XR trigger, and for i = 10 the name
    // "Menu" gives the last one.
    for (size_t i = 0; i < _uiActions.size(); ++i) _uiActions[i] = _ui->FindAction(UIActionNames[i], true);
    // Fetched from the asset itself and so not limited to one map: the text declares 22 Player and
    // 11 UI actions. Since the list comes from the asset, Dispose empties it before it lets the
    // asset go.
    _actions = _asset->Actions();
}

// The view points at a constant with static storage, so it stays valid for the whole run, also
// after Dispose or after the InputActions object is gone. It is the built-in text as written and
// not an export of the live asset, so a change made to the asset at run time does not show in it.
// It begins and ends with a line break, which JSON allows as white space.
std::string_view InputActions::Text() { return ActionText; }

// A const method can return a mutable reference here, because the constness of a smart pointer
// does not extend to the object it points to. The caller only borrows the asset and should not
// keep the reference beyond Dispose. After Dispose the pointer is null and the call throws
// std::logic_error; Enable and Disable below get the same behaviour by going through this method.
engine::InputActionAsset& InputActions::asset() const { return Live(_asset.get()); }

// Acts on the whole asset, and so on the Player and UI maps together. To switch on a single map,
// use Enable of PlayerActions or UIActions.
void InputActions::Enable() { asset().Enable(); }
// The counterpart for the whole asset, which also covers a map that was enabled alone through its
// accessor. It has to be called before Dispose, which makes no Disable call of its own and after
// which this one throws.
void InputActions::Disable() { asset().Disable(); }

// Clears the pointers into the asset first and the asset last, so at no step does a pointer kept
// here outlive the hold on its target. A second call is harmless: it empties an empty list, writes
// null over null and resets an empty pointer. Nothing in this class's methods here fills the
// pointers again except the constructor, so using the actions after Dispose takes a new
// InputActions object.
void InputActions::Dispose() {
    _actions.clear();
    // Writing null keeps the length of the array, so an index such as 21 still names a valid slot
    // after Dispose. Get reads null from it and Live turns that into std::logic_error. Without
    // this line Get would go on returning actions of an asset that this object no longer holds.
    _playerActions.fill(nullptr);
    // The same for the UI slots, which UIActions::Get tests through Live.
    _uiActions.fill(nullptr);
    // Enable and Disable of the two accessors test these pointers and not _asset, so resetting the
    // asset alone would not make them throw.
    _player = _ui = nullptr;
    // Gives up this object's hold on the asset; from here on asset() throws. It comes last because
    // the pointers cleared above lead to objects of the asset.
    _asset.reset();
}

// Reads the array of the InputActions object that the accessor points to, so the accessor holds no
// actions itself and sees the effect of Dispose at once. The argument must be a real action: Count
// would select index 22, one past the last named action, and the subscript does no range check.
// The caller gets a reference and owns nothing.
engine::InputAction& InputActions::PlayerActions::Get(PlayerAction action) const {
    // The cast is needed because a scoped enum does not convert to an index by itself. The value 5
    // selects the slot that the constructor filled under the name "Run".
    return Live(_wrapper->_playerActions[static_cast<size_t>(action)]);
}
// Switches on the Player map alone and leaves the UI map as it is. The maps share keys: W is the
// up part of both MoveKeyboard and Navigate, and Space is bound to both Action and Submit. While
// both maps are enabled, one press can therefore drive the player and a menu. The method is const
// because it changes the engine's map and not the accessor.
void InputActions::PlayerActions::Enable() const { Live(_wrapper->_player).Enable(); }
// Stops the actions of both players, since the P2 actions live in this map as well and have no map
// of their own. The Back action goes with them, while Menu belongs to the UI map and is not
// touched.
void InputActions::PlayerActions::Disable() const { Live(_wrapper->_player).Disable(); }

// Follows the same rules as the Player version: the slot is read anew on each call, a call after
// Dispose throws std::logic_error, and Count is not a valid argument, as the last named action
// stands at index 10.
engine::InputAction& InputActions::UIActions::Get(UIAction action) const {
    // The value 2 selects the slot filled under the name "Cancel". A UIAction value means nothing
    // in the Player array, where slot 2 holds MoveKeyboardP2, and the separate enum types keep the
    // two from being mixed up.
    return Live(_wrapper->_uiActions[static_cast<size_t>(action)]);
}
// Switches on the UI map alone. Menu belongs to this map, bound to Escape, to the gamepad's start
// and select buttons and to the touch back control, so a scene that should react to Menu during
// play needs this map enabled next to the Player map.
void InputActions::UIActions::Enable() const { Live(_wrapper->_ui).Enable(); }
// Takes away Menu together with navigation, submit, cancel and the pointer actions, as they all
// share this map. The Player map's own Click stays as it was, because it is a separate action with
// its own bindings. Like the other accessor calls, it throws std::logic_error after Dispose.
void InputActions::UIActions::Disable() const { Live(_wrapper->_ui).Disable(); }

}  // namespace game
