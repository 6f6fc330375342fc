pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quelvara

// One tool on the home grid; the whole card opens it.
AbstractButton {
    id: root

    required property modulo modulo
    required property int estado

    readonly property color corIcone: root.estado === EstadoModulo.EmBreve ? Tema.cinza : Tema.laranja
    readonly property color corEtiqueta: root.estado === EstadoModulo.Disponivel ? Tema.verde
                                        : root.estado === EstadoModulo.EmConstrucao ? Tema.dourado : Tema.cinza

    padding: 16
    hoverEnabled: true

    background: Rectangle {
        color: Tema.cartao
        radius: Tema.raioCartao

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Tema.texto
            opacity: root.pressed ? 0.10 : root.hovered ? 0.04 : 0
        }
    }

    contentItem: ColumnLayout {
        spacing: 6

        Icone {
            objectName: "icone"
            nome: root.modulo.icone
            tamanho: 30
            color: root.corIcone
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: root.modulo.titulo
            font.pixelSize: 15
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalAlignment: Text.AlignTop
            text: root.modulo.subtitulo
            color: Tema.cinza
            font.pixelSize: 12
            lineHeight: 1.3
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        Label {
            objectName: "etiqueta"
            text: Modulos.etiqueta(root.estado)
            color: root.corEtiqueta
            font.pixelSize: 11
            font.weight: Font.DemiBold
        }
    }
}
