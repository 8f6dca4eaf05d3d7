#pragma once
// What a component's header needs to declare its serialised fields (`static void
// Reflect(TypeBuilder<T>&)`) without the document library: the definitions are in
// engine/serial/ComponentRegistry.h, which the .cpp that lists the fields includes.
namespace engine {

template <class T, class Enable = void>
struct FieldCodec;

template <class T>
class TypeBuilder;

struct LoadContext;
struct SaveContext;

}  // namespace engine
