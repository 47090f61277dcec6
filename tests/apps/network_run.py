"""The game-server client end to end: a loopback echo server, and a copy of the
sample content whose script connects to it in its first step, sends a message
with a zero byte once connected, and logs every event of frame.network. `qor run`
must log the Connect, then the echoed Receive with its bytes intact; `qor replay`
of that run, with the server stopped, must log the same steps without connecting
or asking the network check's address anything. The sample's analytics event is
reported by the run and not by the playback."""
import http.server
import os
import re
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import threading

FRAMES = 90
LINE = re.compile(r"<QOR,Lua>(network \d+: .*)$")

SCRIPT = r"""
-- The network test: connect in step 1, send once connected, log every event.
local sampleUpdate = qor.game.update
qor.game.update = function(frame)
  sampleUpdate(frame)
  if Vexa.steps == 1 then
    qor.addCommand({ type = "networkSetConfig", networkCheckAddress = "%(check)s",
                     networkCheckTimeoutInSeconds = 1, connectTimeoutSeconds = 2, sendTimeoutSeconds = 2 })
    qor.addCommand({ type = "networkInitializeClient", clientId = 7 })
    qor.addCommand({ type = "networkConnect", clientId = 7, hostname = "127.0.0.1", port = %(port)d })
  end
  for id, client in pairs(frame.network or {}) do
    for _, e in ipairs(client.events) do
      local bytes = {}
      for i = 1, #(e.data or "") do bytes[#bytes + 1] = tostring(e.data:byte(i)) end
      qlua.log("network " .. Vexa.steps .. ": client " .. tostring(id) .. " type " .. tostring(e.type) ..
               " id " .. tostring(e.messageId) .. " bytes " .. table.concat(bytes, ","))
      if e.type == 0 then
        qor.addCommand({ type = "networkSend", clientId = id, messageId = 1001, data = "\1\0\255" })
      end
    end
  end
end
"""


class EchoServer:
    """Echoes every packet back; counts the connections it accepted."""

    def __init__(self):
        self.sock = socket.socket()
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen(8)
        self.port = self.sock.getsockname()[1]
        self.accepted = 0
        self.thread = threading.Thread(target=self.serve, daemon=True)
        self.thread.start()

    def serve(self):
        while True:
            try:
                conn, _ = self.sock.accept()
            except OSError:
                return
            self.accepted += 1
            threading.Thread(target=self.echo, args=(conn,), daemon=True).start()

    @staticmethod
    def echo(conn):
        data = b""
        with conn:
            while True:
                chunk = conn.recv(65536)
                if not chunk:
                    return
                data += chunk
                while len(data) >= 12:
                    total = struct.unpack(">i", data[:4])[0]
                    if len(data) < total:
                        break
                    conn.sendall(data[:total])
                    data = data[total:]

    def stop(self):
        self.sock.close()


class Check(http.server.BaseHTTPRequestHandler):
    requests = 0

    def do_HEAD(self):
        Check.requests += 1
        self.send_response(200)
        self.end_headers()

    def log_message(self, *args):
        pass


def run(args):
    done = subprocess.run(args, capture_output=True, text=True, timeout=100)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args)} exited {done.returncode}:\n{done.stdout}\n{done.stderr}")
    return dict(line.split(": ", 1) for line in done.stdout.splitlines() if ": " in line), done.stderr


def network_lines(log_file):
    with open(log_file, encoding="utf-8") as f:
        return [m.group(1) for m in (LINE.search(line.rstrip("\n")) for line in f) if m]


def main():
    qor, samples = sys.argv[1], sys.argv[2]
    server = EchoServer()
    check = http.server.HTTPServer(("127.0.0.1", 0), Check)
    threading.Thread(target=check.serve_forever, daemon=True).start()
    with tempfile.TemporaryDirectory() as work:
        content = os.path.join(work, "content")
        shutil.copytree(samples, content)
        main_lua = os.path.join(content, "LuaScripts", "Vexa", "main.lua")
        with open(main_lua, "a", encoding="utf-8") as f:
            f.write(SCRIPT % {"port": server.port, "check": f"http://127.0.0.1:{check.server_port}/"})
        live_data, played_data = os.path.join(work, "live"), os.path.join(work, "played")
        live, live_err = run([qor, "run", "--content", content, "--frames", str(FRAMES), "--data", live_data])
        recorded = network_lines(live["log file"])
        events = [re.sub(r"^network \d+: ", "", line) for line in recorded]
        want = ["client 7 type 0 id nil bytes ", "client 7 type 2 id 1001 bytes 1,0,255"]
        if events != want:
            sys.exit(f"the run's network events differ:\n want: {want}\n got:  {recorded}")
        if live.get("errors logged") != "0":
            sys.exit(f"the run logged errors: {live.get('errors logged')}")
        if server.accepted != 1:
            sys.exit(f"the run connected {server.accepted} times")
        if "Analytics(vexa-sample): Track 'sample_start'" not in live_err:
            sys.exit(f"the run did not report the sample's analytics event:\n{live_err}")
        server.stop()
        played, played_err = run([qor, "replay", live["replay"], "--content", content, "--data", played_data])
        replayed = network_lines(os.path.join(played_data, "QorLog.log"))
        if replayed != recorded:
            sys.exit(f"the playback saw other network steps:\n run:    {recorded}\n replay: {replayed}")
        if server.accepted != 1 or Check.requests != 0:
            sys.exit(f"the playback reached out: {server.accepted} connections, {Check.requests} checks")
        if "Analytics(" in played_err:
            sys.exit(f"the playback reported analytics:\n{played_err}")
    check.shutdown()
    print("network run and playback agree:", recorded)


if __name__ == "__main__":
    main()
