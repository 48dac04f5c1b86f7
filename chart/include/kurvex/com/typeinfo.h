#pragma once
// Type information as plain data: the members of an interface (dispatch id, name, kind,
// arguments, help string) and the description of the whole library. Kurvex drives its name
// lookup and late-bound invocation from these tables; hosts and tools read them.

#include <kurvex/com/guid.h>

#include <cstdint>

namespace kurvex::com {

// The declared type of an argument or value.
enum class ParamType : std::uint8_t {
    None,       // no value (methods, puts)
    I2,         // 16-bit signed integer
    I4,         // 32-bit signed integer
    R4,         // single precision
    Color,      // OLE_COLOR: 32 bits, 0x00BBGGRR, top bit set for system colours
    LineStyle,  // 32-bit line-style code
    FillStyle,  // 32-bit fill-style code
    Shape,      // 32-bit shape code
};

enum class MemberKind : std::uint8_t { Method = 1, Get = 2, Put = 4 };

struct ParamInfo {
    const char* name;
    ParamType type;
    bool optional;  // no default value; an omitted one arrives as 0
};

struct MemberInfo {
    std::int32_t dispId;
    const char* name;
    MemberKind kind;
    const ParamInfo* params;  // index arguments; a put's new value is not among them
    std::uint32_t paramCount;
    ParamType value;   // a get's result or a put's new value
    const char* help;  // empty when the interface has no help strings
};

enum InterfaceFlags : std::uint32_t {
    interfaceHidden = 0x10,
    interfaceDual = 0x40,
    interfaceNonExtensible = 0x80,
    interfaceAutomation = 0x100,
    interfaceDispatchable = 0x1000,
};

struct InterfaceInfo {
    const char* name;
    Guid iid;
    std::uint32_t flags;
    const MemberInfo* members;  // in function-table order
    std::uint32_t memberCount;
};

enum class TypeKind : std::uint8_t { Enumeration, Interface, DispatchInterface, Class };

enum ClassFlags : std::uint32_t {
    classCanCreate = 0x2,
    classControl = 0x20,
};

enum ImplementationFlags : std::uint32_t {
    implementsDefault = 0x1,
    implementsSource = 0x2,
};

struct ImplementedInterface {
    const char* name;
    std::uint32_t flags;  // ImplementationFlags
};

struct EnumValue {
    const char* name;
    std::int32_t value;
};

struct EnumInfo {
    const char* name;
    Guid id;
    const char* importedFrom;  // the type library it is bound from, with its version
    const EnumValue* values;
    std::uint32_t valueCount;
};

struct TypeEntry {
    const char* name;
    TypeKind kind;
    Guid id;
    std::uint32_t flags;                      // InterfaceFlags or ClassFlags
    const InterfaceInfo* interface;           // interfaces: their members
    const ImplementedInterface* implemented;  // classes: what they implement
    std::uint32_t implementedCount;
};

struct ImportedType {
    const char* name;
    const char* library;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
};

struct Bitmap {
    std::uint16_t width;
    std::uint16_t height;
    std::uint16_t bitsPerPixel;
    const std::uint8_t* pixels;  // rows top to bottom, each pixel red, green, blue
};

struct VersionRecord {
    std::uint16_t fileVersion[4];
    std::uint16_t productVersion[4];
    const char* fileVersionText;
    const char* productVersionText;
    const char* fileDescription;
    const char* comments;
    const char* productName;
    const char* internalName;
    const char* originalFileName;
    bool selfRegistering;
};

struct ClassRegistration {
    const char* className;
    Guid clsid;
    const char* progId;  // null when not creatable
    std::uint32_t miscStatus;
    std::uint32_t toolboxBitmapResource;
    bool creatable;
};

enum LibraryFlags : std::uint32_t { libraryControl = 0x2 };
enum class SystemKind : std::uint8_t { Win16, Win32, Mac, Win64 };

struct TypeLibraryInfo {
    const char* name;
    const char* help;
    Guid libid;
    std::uint16_t majorVersion;
    std::uint16_t minorVersion;
    std::uint32_t locale;            // of the library itself
    std::uint32_t registeredLocale;  // under which it is registered
    std::uint32_t flags;             // LibraryFlags
    SystemKind system;
    const TypeEntry* types;
    std::uint32_t typeCount;
    const EnumInfo* enums;
    std::uint32_t enumCount;
    const ImportedType* imports;
    std::uint32_t importCount;
    const ClassRegistration* classes;
    std::uint32_t classCount;
    const char* threadingModel;
    Bitmap toolboxBitmap;
    VersionRecord version;
};

}  // namespace kurvex::com
