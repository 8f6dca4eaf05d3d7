/*
 * Converts object trees to JSON and back, and copies trees by doing both in memory. ReadObject
 * builds a tree recursively, while ReadReference only queues a fixup for each link, because its
 * target may not be built yet; RunFixups binds them once the whole tree stands. The load context
 * carries the reference root, the queue and the current path for error messages. Trees stay
 * detached until they are placed in a scene or under a parent, so components wake with their
 * references bound.
 */
#include "engine/serial/Document.h"

#include <algorithm>

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/JsonText.h"

namespace engine {

// ---- references ----

Object* LoadContext::ResolvePath(const std::string& refPath) const {
  if (!root) return nullptr;
  // PathOf gives an empty path for the root itself, so the empty path leads back to it.
  if (refPath.empty()) return root;
  return root->FindPath(refPath);
}

bool SaveContext::IsInside(const Object& o) const {
  for (const Object* p = &o; p; p = p->parent())
    if (p == root) return true;
  return false;
}

// Names each step by child index, so siblings with equal names stay distinct: the third child of
// the root's first child is "#0/#2". Call it only for objects that IsInside accepts; for others
// the walk runs past the top, where parent() is null. Steps are gathered from the object upwards
// and joined in reverse.
std::string SaveContext::PathOf(const Object& o) const {
  std::vector<std::string> parts;
  for (const Object* p = &o; p && p != root; p = p->parent()) {
    const Object* parent = p->parent();
    std::size_t index = 0;
    for (std::size_t i = 0; i < parent->children().size(); ++i)
      if (parent->children()[i].get() == p) index = i;
    std::string part(1, '#');
    part += std::to_string(index);
    parts.push_back(std::move(part));
  }
  std::string out;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += *it;
  }
  return out;
}

namespace detail {

// A target inside the tree becomes a path. One outside goes into the external table and is written
// as its index, 0 for the first; without a table, as in WriteObjectDocument, it becomes null and
// the link is dropped.
Json WriteReference(const Object* target, const Lifetime* exact, SaveContext& ctx) {
  if (!target) return nullptr;
  if (ctx.IsInside(*target)) return Json{{"ref", ctx.PathOf(*target)}};
  if (ctx.external) {
    ctx.external->emplace_back(const_cast<Lifetime*>(exact));
    return Json{{"ext", ctx.external->size() - 1}};
  }
  return nullptr;
}

// Passes bind either an object found by path or the exact external target, never both. A null
// reference queues nothing. An "ext" entry is accepted only when the context has a table, so in an
// ordinary document it ends in the error below.
void ReadReference(const Json& j, LoadContext& ctx, std::function<void(Object*, Lifetime*)> bind) {
  if (j.is_null()) return;
  if (j.is_object() && j.contains("ext") && ctx.external) {
    const std::size_t index = j["ext"].get<std::size_t>();
    if (index >= ctx.external->size()) ctx.Fail("external reference out of range");
    Lifetime* target = (*ctx.external)[index].Get();
    ctx.fixups.push_back([bind = std::move(bind), target] { bind(nullptr, target); });
    return;
  }
  if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) ctx.Fail("expected a reference {\"ref\": \"path\"} or null");
  const std::string path = j["ref"].get<std::string>();
  // Copied now, because ctx.path will have moved on by the time the fixup runs and the error must
  // name the place of the reference.
  const std::string where = ctx.path;
  LoadContext* c = &ctx;
  ctx.fixups.push_back([c, path, where, bind = std::move(bind)] {
    Object* o = c->ResolvePath(path);
    if (!o) throw DocumentError(c->file, where, "reference to a missing object '" + path + "'");
    bind(o, nullptr);
  });
}

}  // namespace detail

// ---- reading ----

namespace {

const char* const kObjectKeys[] = {"name", "active", "tag", "layer", "position", "rotation", "scale",
                                   "components", "children", "instance"};

// Touches only the fields present in the entry; the others keep their defaults or the template's
// values. The path grows by the field name for errors, as in "Car: components[0](Rigidbody).mass",
// and is put back at the end.
void ReadComponentFields(Component& c, const ComponentTypeInfo& info, const Json& entry, LoadContext& ctx) {
  const std::string base = ctx.path;
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    if (it.key() == "type") continue;
    const FieldInfo* field = info.Field(it.key());
    ctx.path = base + "." + it.key();
    if (!field) ctx.Fail("unknown field '" + it.key() + "' of component '" + info.name + "'");
    field->read(c, it.value(), ctx);
  }
  ctx.path = base;
}

// Builds one object and, recursively, its children. The checks rely on ctx.Fail not returning,
// since the values are used right after them. Unknown keys are rejected, so a misspelt key is an
// error and not a silently missing setting.
std::unique_ptr<Object> ReadObject(const Json& j, LoadContext& ctx, bool isRoot) {
  if (!j.is_object()) ctx.Fail("expected an object");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), it.key()) == std::end(kObjectKeys))
      ctx.Fail("unknown key '" + it.key() + "'");

  std::unique_ptr<Object> obj;
  // The template supplies a complete object, and the remaining keys are then applied on top of it;
  // keys that are absent leave the template's values alone.
  if (j.contains("instance")) {
    if (!j["instance"].is_string()) ctx.Fail("'instance' must be a template address");
    const std::string address = j["instance"].get<std::string>();
    if (!ctx.resolveTemplate) ctx.Fail("cannot instance '" + address + "': no template source");
    obj = ctx.resolveTemplate(address);
    if (!obj) ctx.Fail("unknown template '" + address + "'");
  } else {
    obj = std::make_unique<Object>(j.value("name", std::string("Object")));
  }
  // Set for the outermost object only, so references in nested children are also resolved from the
  // top of the tree.
  if (isRoot) ctx.root = obj.get();
  const std::string base = ctx.path;
  if (j.contains("name")) {
    if (!j["name"].is_string()) ctx.Fail("'name' must be a string");
    obj->SetName(j["name"].get<std::string>());
  }
  ctx.path = base.empty() ? obj->name() : base;
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) ctx.Fail("'active' must be true or false");
    obj->SetActive(j["active"].get<bool>());
  }
  if (j.contains("tag")) {
    if (!j["tag"].is_string()) ctx.Fail("'tag' must be a string");
    obj->SetTag(j["tag"].get<std::string>());
  }
  if (j.contains("layer")) {
    if (!j["layer"].is_number_integer() || j["layer"].get<int>() < 0 || j["layer"].get<int>() > 31)
      ctx.Fail("'layer' must be an integer from 0 to 31");
    obj->SetLayer(j["layer"].get<int>());
  }
  Transform& t = obj->transform();
  if (j.contains("position")) {
    Vec3 p;
    FieldCodec<Vec3>::Read(p, j["position"], ctx);
    t.SetLocalPosition(p);
  }
  if (j.contains("rotation")) {
    Quat q;
    FieldCodec<Quat>::Read(q, j["rotation"], ctx);
    t.SetLocalRotation(q);
  }
  if (j.contains("scale")) {
    Vec3 s;
    FieldCodec<Vec3>::Read(s, j["scale"], ctx);
    t.SetLocalScale(s);
  }
  if (j.contains("components")) {
    const Json& list = j["components"];
    if (!list.is_array()) ctx.Fail("'components' must be an array");
    for (std::size_t i = 0; i < list.size(); ++i) {
      const Json& entry = list[i];
      ctx.path = (base.empty() ? obj->name() : base) + ": components[" + std::to_string(i) + "]";
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        ctx.Fail("a component needs a \"type\"");
      const std::string type = entry["type"].get<std::string>();
      const ComponentTypeInfo* info = ComponentRegistry::Get().Find(type);
      if (!info) ctx.Fail("unknown component '" + type + "'");
      ctx.path += "(" + type + ")";
      Component* target = nullptr;
      if (j.contains("instance"))  // an override of the instanced template's component
        for (const auto& c : obj->components()) {
          const Component& existing = *c;
          if (std::type_index(typeid(existing)) == info->type) target = c.get();
        }
      if (!target) target = &obj->AttachComponent(info->create());
      ReadComponentFields(*target, *info, entry, ctx);
    }
  }
  if (j.contains("children")) {
    const Json& list = j["children"];
    if (!list.is_array()) ctx.Fail("'children' must be an array");
    const std::string mine = base.empty() ? obj->name() : base;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string childName = list[i].is_object() ? list[i].value("name", std::string("#") + std::to_string(i)) : "?";
      ctx.path = mine + "/" + childName;
      // Children are added to those an instanced template already has; they are not matched by
      // name.
      obj->AdoptChild(ReadObject(list[i], ctx, false));
    }
  }
  ctx.path = base;
  return obj;
}

// Run only when the tree is complete. A path that leads nowhere throws, and the caller's
// unique_ptr or holder then frees the unfinished tree.
void RunFixups(LoadContext& ctx) {
  for (auto& f : ctx.fixups) f();
  ctx.fixups.clear();
}

}  // namespace

std::unique_ptr<Object> ReadObjectDocument(const Json& doc, const std::string& file, const TemplateResolver& resolver) {
  LoadContext ctx;
  ctx.file = file;
  ctx.resolveTemplate = resolver;
  auto root = ReadObject(doc, ctx, true);
  // The fixups point at the local ctx, so they must run before this function returns.
  RunFixups(ctx);
  return root;
}

Json ParseDocumentText(const std::string& text, const std::string& file) {
  try {
    return ParseJsonText(text);
  } catch (const JsonTextError& e) {
    throw DocumentError(file, "", std::string("not valid JSON: ") + e.what());
  }
}

std::unique_ptr<Object> ReadObjectDocumentText(const std::string& text, const std::string& file, const TemplateResolver& resolver) {
  return ReadObjectDocument(ParseDocumentText(text, file), file, resolver);
}

void ReadSceneDocument(const Json& doc, const std::string& file, Scene& scene, const TemplateResolver& resolver) {
  LoadContext ctx;
  ctx.file = file;
  ctx.resolveTemplate = resolver;
  if (!doc.is_object() || !doc.contains("roots") || !doc["roots"].is_array())
    ctx.Fail("a scene document needs a \"roots\" array");
  // References in a scene start with a root's name: resolve them against a holder object.
  Object holder("scene");
  ctx.root = &holder;
  const Json& roots = doc["roots"];
  for (std::size_t i = 0; i < roots.size(); ++i) {
    ctx.path = "roots[" + std::to_string(i) + "]";
    holder.AdoptChild(ReadObject(roots[i], ctx, false));
  }
  // Must come before the roots leave the holder, as the paths are resolved from it.
  RunFixups(ctx);
  // Move the built roots out of the holder into the scene, where they wake.
  while (!holder.children().empty()) scene.AddRoot(holder.ReleaseChild(0));
}

// ---- writing and copying ----

namespace {

// Leaves out an active state, tag or layer that has its default value, as the reader then keeps
// that default. A component of an unregistered type throws, because skipping it would give a copy
// that lacks it without notice.
Json WriteObject(const Object& o, SaveContext& ctx) {
  Json j;
  j["name"] = o.name();
  if (!o.activeSelf()) j["active"] = false;
  if (o.tag() != "Untagged") j["tag"] = o.tag();
  if (o.layer() != 0) j["layer"] = o.layer();
  const Transform& t = o.transform();
  j["position"] = FieldCodec<Vec3>::Write(t.localPosition(), ctx);
  j["rotation"] = FieldCodec<Quat>::Write(t.localRotation(), ctx);
  j["scale"] = FieldCodec<Vec3>::Write(t.localScale(), ctx);
  Json comps = Json::array();
  for (const auto& c : o.components()) {
    const ComponentTypeInfo* info = ComponentRegistry::Get().Find(*c);
    if (!info) throw std::logic_error("cannot copy '" + o.name() + "': a component type is not registered");
    Json entry;
    entry["type"] = info->name;
    for (const auto& f : info->fields) entry[f.name] = f.write(*c, ctx);
    comps.push_back(std::move(entry));
  }
  if (!comps.empty()) j["components"] = std::move(comps);
  Json children = Json::array();
  // Written in child order, which the "#index" steps of references depend on when the tree is read
  // back.
  for (const auto& child : o.children()) children.push_back(WriteObject(*child, ctx));
  if (!children.empty()) j["children"] = std::move(children);
  return j;
}

}  // namespace

Json WriteObjectDocument(const Object& root) {
  SaveContext ctx;
  ctx.root = &root;
  return WriteObject(root, ctx);
}

// A link to the source's second child is saved as {"ref": "#1"} and binds to the copy's second
// child. A link to an object outside is saved as {"ext": 0} and binds to that same object through
// the table, which both contexts share and which must therefore outlive them.
std::unique_ptr<Object> CloneTree(const Object& source) {
  std::vector<Handle<Lifetime>> external;
  SaveContext save;
  save.root = &source;
  save.external = &external;
  const Json doc = WriteObject(source, save);
  LoadContext load;
  load.file = "copy of " + source.name();
  load.external = &external;
  auto copy = ReadObject(doc, load, true);
  RunFixups(load);
  return copy;
}

// Takes over the tree and hands it to the parent object or the active scene; the returned
// reference does not own it. Without a parent, a current App is needed.
Object& PlaceTree(std::unique_ptr<Object> tree, Transform* parent) {
  if (parent) return parent->object().AdoptChild(std::move(tree));
  return App::Current().activeScene().AddRoot(std::move(tree));
}

Object& Instantiate(const Object& source, Transform* parent) { return PlaceTree(CloneTree(source), parent); }

}  // namespace engine
