#pragma once
// Object trees as JSON documents: templates, scenes and panels share one format.
//
//   { "name": "Car", "active": true, "tag": "Player", "layer": 8,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "Rigidbody", "mass": 1200 },
//                     { "type": "CarControler", "body": { "ref": "Body" } } ],
//     "children": [ { "name": "Body" },
//                   { "instance": "Wheel_1002", "name": "FL", "position": [-0.8, 0.3, 1.3] } ] }
//
// A scene document is { "scene": "Name", "roots": [ object, ... ] }, where references start
// with a root's name. A component entry whose type the instanced template already has sets
// fields on that component instead of adding another.
#include <memory>
#include <string>

#include "engine/core/App.h"
#include "engine/serial/SerialContext.h"

namespace engine {

// Parses document text; a syntax error is a DocumentError naming the file.
Json ParseDocumentText(const std::string& text, const std::string& file);

// Builds a detached tree (nothing wakes until it is placed in a scene).
std::unique_ptr<Object> ReadObjectDocument(const Json& doc, const std::string& file,
                                           const TemplateResolver& resolver = {});
// Parses text first; a syntax error is a DocumentError naming the file.
std::unique_ptr<Object> ReadObjectDocumentText(const std::string& text, const std::string& file,
                                               const TemplateResolver& resolver = {});
Json WriteObjectDocument(const Object& root);

// Builds every root of a scene document into `scene` (the roots wake as they are placed).
void ReadSceneDocument(const Json& doc, const std::string& file, Scene& scene, const TemplateResolver& resolver = {});

// A detached copy of a tree with its components' fields; references inside the tree point
// into the copy, references outside keep their targets. The copy keeps the source's active state.
std::unique_ptr<Object> CloneTree(const Object& source);

// Copies `source` into the active scene, or under `parent`; the copy wakes there.
Object& Instantiate(const Object& source, Transform* parent = nullptr);

// Places a detached tree under a parent (or at the active scene's root); it wakes there.
Object& PlaceTree(std::unique_ptr<Object> tree, Transform* parent = nullptr);

}  // namespace engine
