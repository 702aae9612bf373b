// Login page: picks an account and a zone and moves to the game page with a
// session address. The client watches navigations and takes over when the
// address carries uid, token, sid and isclient; it reads sid= and acc= up to
// the next "&", so the account is percent-encoded and the password never
// goes into the address.
(function () {
  "use strict";

  var SERVER_COUNT = 12;
  var DEFAULT_SERVER = 12;
  var SERVERS_PER_ROW = 6;
  var MAX_ACC_ENCODED = 99; // the client keeps at most 99 characters of acc=

  var form = document.getElementById("login");
  var acc = document.getElementById("acc");
  var pwd = document.getElementById("pwd");
  var grid = document.getElementById("srv-grid");
  var srvName = document.getElementById("srv-name");
  var msg = document.getElementById("msg");
  var go = document.getElementById("go");

  function selectedServer() {
    var checked = grid.querySelector("input:checked");
    return checked ? checked.value : String(DEFAULT_SERVER);
  }

  function showServer() {
    srvName.textContent = "双线" + selectedServer() + "区";
  }

  // Two rows of six, each row sharing its width out evenly.
  var row = null;
  for (var i = 1; i <= SERVER_COUNT; i++) {
    if ((i - 1) % SERVERS_PER_ROW === 0) {
      row = document.createElement("div");
      row.className = "srv-row";
      grid.appendChild(row);
    }
    var label = document.createElement("label");
    label.className = "srv" + (i === DEFAULT_SERVER ? " new" : "");
    var radio = document.createElement("input");
    radio.type = "radio";
    radio.name = "server";
    radio.value = String(i);
    radio.id = "srv" + i;
    radio.checked = i === DEFAULT_SERVER;
    radio.addEventListener("change", showServer);
    var text = document.createElement("span");
    text.textContent = i + "区";
    label.appendChild(radio);
    label.appendChild(text);
    row.appendChild(label);
  }
  showServer();

  // The last account is remembered in a cookie, so the player need not type it again; clearing the client's
  // cache forgets it.
  var REMEMBER_DAYS = 30;

  function rememberedAccount() {
    var match = /(?:^|;\s*)acc=([^;]*)/.exec(document.cookie);
    if (!match) return "";
    try { return decodeURIComponent(match[1]); } catch (e) { return ""; }
  }

  // IE 11 keeps a cookie past the session only by its expires date; WebKit takes max-age first.
  function rememberAccount(name) {
    var seconds = REMEMBER_DAYS * 86400;
    document.cookie = "acc=" + encodeURIComponent(name) + "; path=/; max-age=" + seconds +
      "; expires=" + new Date(Date.now() + seconds * 1000).toUTCString() + "; SameSite=Lax";
  }

  acc.value = rememberedAccount();

  function say(text, ok) {
    msg.textContent = text;
    msg.className = ok ? "msg ok" : "msg";
  }

  // The low 32 bits of h times the FNV prime 0x01000193 (2^24 + 403), where no product passes 2^53 and so none is
  // rounded; IE 11 has no Math.imul.
  function timesFnvPrime(h) {
    return (h * 403 + ((h & 0xff) << 24)) >>> 0;
  }

  // Stable per account, so the same player gets the same id every time.
  function uidFor(name) {
    var h = 0x811c9dc5;
    for (var k = 0; k < name.length; k++) {
      h ^= name.charCodeAt(k);
      h = timesFnvPrime(h);
    }
    return 100000 + (h % 900000);
  }

  function randomHex(bytes) {
    var buf = new Uint8Array(bytes);
    var crypto = window.crypto || window.msCrypto;  // IE 11 names it msCrypto
    if (crypto && crypto.getRandomValues) {
      crypto.getRandomValues(buf);
    } else {
      for (var k = 0; k < bytes; k++) buf[k] = Math.floor(Math.random() * 256);
    }
    var out = "";
    for (var j = 0; j < bytes; j++) out += (buf[j] < 16 ? "0" : "") + buf[j].toString(16);
    return out;
  }

  function sessionAddress(name, sid) {
    return "/Game/play.html?uid=" + uidFor(name) +
      "&token=" + randomHex(16) +
      "&sid=" + encodeURIComponent(sid) +
      "&acc=" + encodeURIComponent(name) +
      "&isclient=1";
  }

  var busy = false;

  form.addEventListener("submit", function (ev) {
    ev.preventDefault();
    if (busy) return;
    var name = acc.value.trim();
    acc.classList.remove("bad");
    if (!name) {
      acc.classList.add("bad");
      say("请输入账号");
      acc.focus();
      return;
    }
    if (encodeURIComponent(name).length > MAX_ACC_ENCODED) {
      acc.classList.add("bad");
      say("账号过长，请换一个较短的账号");
      acc.focus();
      return;
    }
    rememberAccount(name);
    var target = sessionAddress(name, selectedServer());
    busy = true;
    go.disabled = true;
    pwd.value = "";
    say("正在登录 双线" + selectedServer() + "区 …", true);
    setTimeout(function () { window.location.assign(target); }, 200);
    // The client cancels this navigation and takes the address elsewhere;
    // should the page still be in view, let the player try again.
    setTimeout(function () { busy = false; go.disabled = false; say(""); }, 3000);
  });

  // Coming back through history must not leave the form stuck.
  window.addEventListener("pageshow", function () {
    busy = false;
    go.disabled = false;
  });

  acc.addEventListener("input", function () {
    if (acc.classList.contains("bad")) { acc.classList.remove("bad"); say(""); }
  });

  document.addEventListener("contextmenu", function (ev) { ev.preventDefault(); });

  // The client answers one property on its external object; an ordinary
  // browser may have no such object, or one without the property.
  try {
    var ext = window.external;
    var who = ext ? ext.xxyyzz : undefined;
    if (typeof who === "string" && who) {
      var line = document.getElementById("client");
      line.textContent = "客户端: " + who;
      line.hidden = false;
      document.documentElement.setAttribute("data-client", who);
    }
  } catch (e) {
    // no external object here: nothing to show
  }
})();
