"""C++ types of schemas: what a property, a list entry, a payload or a parameter is held as."""

import json

from schema import SpecError

DATETIME = "platform::payload::DateTime"
ANY = "platform::payload::Any"


def optional(t):
    return f"std::optional<{t}>"


class Types:
    def __init__(self, api):
        self.api = api
        self.m = api.models_ns()

    def value(self, schema):
        """The type of a value of this schema and its category."""
        if "$ref" in schema:
            d = self.api.definition(schema["$ref"])
            cat = {"record": "record", "any": "any", "list": "listtype", "map": "maptype", "enum": "enum",
                   "text": "text"}[d.kind]
            return f"{self.m}::{d.name}", cat
        t = schema.get("type")
        if t == "string":
            return (DATETIME, "datetime") if schema.get("format") == "date-time" else ("std::string", "prim")
        if t == "integer":
            return "std::int64_t", "prim"
        if t == "number":
            return "double", "prim"
        if t == "boolean":
            return "bool", "prim"
        if t == "array":
            return f"std::vector<{self.element(schema.get('items') or {})}>", "array"
        if t == "object" and "additionalProperties" in schema and not schema.get("properties"):
            return f"std::map<std::string, {self.element(schema['additionalProperties'] or {})}>", "dict"
        if t is None or (t == "object" and not schema.get("properties")):
            return ANY, "any"
        raise SpecError(f"inline records are only supported as request bodies: {json.dumps(schema)}")

    def element(self, schema):
        """An entry of a list or a map: records and named lists or maps may be null."""
        t, cat = self.value(schema)
        return optional(t) if cat in ("record", "listtype", "maptype", "array", "dict") else t

    def field(self, prop):
        t, cat = self.value(prop.schema)
        if cat == "record" and prop.schema.get("x-by-value"):
            return t, cat
        if cat in ("record", "listtype", "maptype", "array", "dict"):
            return optional(t), cat
        if cat == "any":
            return t, cat
        return (optional(t) if prop.required or prop.nullable else t), cat

    def payload(self, schema):
        """A result's Payload, and whether a fresh record is made before the body is read."""
        t, cat = self.value(schema)
        if cat == "any":
            return t, cat, False
        return optional(t), cat, cat == "record"

    def param(self, p, op):
        s = p.schema
        if p.where == "path":
            return "std::string"
        if p.where == "header":
            return optional("std::string")
        if p.where == "body":
            if "$ref" not in s and s.get("type", "object") == "object" and s.get("properties"):
                return body_type_name(p, op)
            t, cat = self.value(s)
            return t if cat == "any" else optional(t)
        t = s.get("type")
        if t == "array":
            return optional("std::vector<std::string>")
        if t == "boolean":
            return optional("bool")
        base = "std::int64_t" if t == "integer" else "std::string"
        return base if p.required else optional(base)


def value_tags(prop):
    """The tags under which the renderer shows a field: in JSON its key with the payload's own rule
    for an empty value; in YAML (no tag) every field under its name in lower case."""
    rule = ",omitzero" if prop.omit_zero else ",omitempty" if prop.omit_empty else ""
    return f'json:"{prop.key}{rule}"'


def body_type_name(p, op):
    return p.schema.get("x-type-name", f"{op.name}Body")


def is_inline_body(p):
    s = p.schema
    return p.where == "body" and "$ref" not in s and s.get("type", "object") == "object" and bool(s.get("properties"))


def cpp_literal(value, cpp_type):
    """A documented parameter default as a C++ expression of the parameter's type."""
    if isinstance(value, bool):
        lit = "true" if value else "false"
    elif isinstance(value, (int, float)):
        lit = repr(value)
    else:
        lit = json.dumps(str(value))
        if "std::string" in cpp_type:
            lit = f"std::string({lit})"
    return lit


def go_number(v):
    """A number as %v prints it: no trailing .0 on whole numbers."""
    if isinstance(v, float) and v.is_integer():
        return str(int(v))
    return str(v)
